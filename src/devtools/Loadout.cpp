/*
 * Writes a loadout as JSON text in two forms that share the same item fields.
 */
#include "devtools/Loadout.h"

#include <nlohmann/json.hpp>

namespace {

// In the order that the readers expect, every value a text.
nlohmann::ordered_json Items(const Loadout& loadout) {
  using std::to_string;
  // Numbers go out in quotes: a club of 3 becomes "GolfStickType":"3".
  return {{"CharacterType", to_string(loadout.character)}, {"CharacterLevel", to_string(loadout.characterLevel)},
          {"GolfStickType", to_string(loadout.club)},      {"GolfStickLevel", to_string(loadout.clubLevel)},
          {"GolfBallType", to_string(loadout.ball)},       {"GolfBallLevel", to_string(loadout.ballLevel)}};
}

}  // namespace

std::string Loadout::StoredText() const { return Items(*this).dump(); }

std::string Loadout::MatchCard() const {
  nlohmann::ordered_json card = {{"nick", ""},      {"level", "1"}, {"guildId", ""},
                                 {"guildName", ""}, {"tier", ""},   {"tierId", ""}};
  // Named rather than used in place, because `items()` refers to the object and a temporary could
  // be gone while the loop runs.
  const nlohmann::ordered_json items = Items(*this);
  for (const auto& [key, value] : items.items()) card[key] = value;
  // Added last, and `ordered_json` keeps it there, where the plain type would sort the keys.
  card["StageNumber"] = std::to_string(stage);
  return card.dump();
}
