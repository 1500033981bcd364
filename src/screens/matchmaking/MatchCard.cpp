/*
 * Gathers the player's account figures, equipment and deck slots into one flat object for
 * matchmaking. WriteMatchCard adds the fields one by one to a Card, which keeps finished key and
 * value pairs and joins them in the order they were added. The account, the item lists, the deck
 * and NetworkManager::entranceType are read at the moment of the call, so they must be up to date
 * by then.
 */
#include "screens/matchmaking/MatchCard.h"

#include <nlohmann/json.hpp>

#include "data/Account.h"
#include "data/Deck.h"
#include "data/Items.h"
#include "net/match/NetworkManager.h"
#include "net/socketio/Protocol.h"

using namespace OV::Data;

namespace {

class Card {
 public:
  // Only the value goes through JsonText. The key is written as it stands, so it must need no
  // escaping.
  void Put(const std::string& key, const std::string& value) {
    entries.push_back(fmt::format(R"("{}":{})", key, SocketIo::JsonText(value)));
  }
  void Put(const std::string& key, int value) { Put(key, std::to_string(value)); }

  // A missing item is sent as type 1, level 1, so the fields are present either way.
  void PutCurrent(const std::string& kind, const Item* item) {
    Put(kind + "Type", item ? item->itemId : 1);
    Put(kind + "Level", item ? item->level : 1);
  }
  void PutLabel(const std::string& kind, const Item* item) {
    Put(kind + "Name", item ? item->name() : "1");
    Put(kind + "Grade", item ? item->grade : 1);
  }
  // Starts at slot 2 because PutCurrent writes the fields without a number. For "GolfBall" the
  // first key here is GolfBallType2.
  template <class Record>
  void PutOtherSlots(const std::string& kind, Record* (*inSlot)(int)) {
    for (int slot = 2; slot <= Deck::SIZE; ++slot) {
      Put(fmt::format("{}Type{}", kind, slot), inSlot(slot) ? inSlot(slot)->itemId : 1);
    }
  }

  std::string Text() const { return fmt::format("{{{}}}", fmt::join(entries, ", ")); }

 private:
  std::vector<std::string> entries;
};

}  // namespace

std::string WriteMatchCard(int stadium) {
  Card card;
  card.Put("nick", Account::nick);
  card.Put("level", Account::level);
  card.Put("countryCode", Account::countryCode);
  card.Put("thumId", Account::GetProfileThumId());

  card.PutCurrent("Character", CharacterList::GetCurrent());
  card.PutOtherSlots("Character", Deck::GetCharacter);
  // Slot 1 gets no number: the keys run CharacterSkinType, CharacterSkinType2 and so on.
  for (int slot = 1; slot <= Deck::SIZE; ++slot) {
    const Character* golfer = Deck::GetCharacter(slot);
    card.Put("CharacterSkinType" + (slot > 1 ? std::to_string(slot) : ""), golfer ? golfer->skinId : 1);
  }

  card.PutCurrent("GolfStick", GolfClubList::GetCurrent());
  card.PutLabel("GolfStick", GolfClubList::GetCurrent());
  card.PutOtherSlots("GolfStick", Deck::GetGolfClub);

  card.PutCurrent("GolfBall", GolfBallList::GetCurrent());
  if (const GolfBall* ball = GolfBallList::GetCurrent()) card.PutLabel("GolfBall", ball);
  card.PutOtherSlots("GolfBall", Deck::GetGolfBall);

  card.Put("StageNumber", stadium);
  card.Put("entranceFeeType", NetworkManager::entranceType);
  return card.Text();
}
