#include "devtools/Loadout.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "net/match/NetworkManager.h"

namespace {

nlohmann::ordered_json Items(const Loadout& loadout) {
  using std::to_string;
  return {{"CharacterType", to_string(loadout.character)}, {"CharacterLevel", to_string(loadout.characterLevel)},
          {"GolfStickType", to_string(loadout.club)},      {"GolfStickLevel", to_string(loadout.clubLevel)},
          {"GolfBallType", to_string(loadout.ball)},       {"GolfBallLevel", to_string(loadout.ballLevel)}};
}

}  // namespace

std::string Loadout::StoredText() const { return Items(*this).dump(); }

void Loadout::SeekMatch() const {
  nlohmann::ordered_json card = {{"nick", ""},      {"level", "1"}, {"guildId", ""},
                                 {"guildName", ""}, {"tier", ""},   {"tierId", ""}};
  card.update(Items(*this));
  card["StageNumber"] = std::to_string(stage);
  NetworkManager::Instance()->ConnectServer([card = card.dump()](int errorCode) {
    Log::Info("ErrorCode : {}", errorCode);
    if (errorCode > 0) return;
    Log::Info(" OnConnectPVPServer{}", card);
    NetworkManager::Instance()->MatchStart(card);
  });
}
