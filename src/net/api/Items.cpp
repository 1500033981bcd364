/*
 * Sends the calls for golfers, clubs, balls and decks, and brings the cached data in line with the
 * replies. The three kinds of item share their reply handling through templates: LevelUp refreshes
 * one record and the account's money, Equip moves the equipped mark, and ReadSlots copies numbered
 * deck slots. The Res methods only choose the list, mission type or key for them.
 */
#include "net/api/Items.h"

#include "data/Account.h"
#include "data/DailyMission.h"
#include "data/Deck.h"
#include "data/Items.h"
#include "net/api/Call.h"

namespace OV::Http {
namespace {

// The stat is read as a whole number and then held as a float, so 12 becomes 12.0.
float Stat(const Reply& info, std::string_view key) { return static_cast<float>(info.Int(key)); }

// The overloads let LevelUp read the stats of its record without knowing the kind. A further kind
// of item needs an overload of its own, or LevelUp will not compile for it.
void ReadBaseStats(Data::Character& golfer, const Reply& info) {
  golfer.ability = info.Int("ABILITY");
  golfer.ability_pos = Stat(info, "ABILITY_POS");
  golfer.bonus_reward = Stat(info, "BONUS_REWARD");
}

void ReadBaseStats(Data::GolfClub& club, const Reply& info) {
  // The key has to match the reply letter for letter, so its spelling must stay as it is.
  club.accuracy = Stat(info, "ACCURANCY");
  club.guideline = Stat(info, "GUIDELINE");
}

void ReadBaseStats(Data::GolfBall& ball, const Reply& info) { ball.increase_accu = Stat(info, "INCREASE_ACCU"); }

// `List` supplies Get, which finds the record by its id; the record's type then picks the
// ReadBaseStats overload.
template <class List>
void LevelUp(const Reply& reply, Data::DailyMissionType mission) {
  Data::Account::coin = reply.Uint64("gold");
  Data::Account::gem = reply.Uint64("cash");
  const Reply info = reply["itemInfo"];
  // Without "itemInfo", or with an id that Get does not find, only the record is skipped: the
  // money, the mission counter and the account's unlocks are still brought up to date.
  if (auto* item = info ? List::Get(info.Int("itemId")) : nullptr) {
    item->level = info.Int("level");
    // Must come before the next line, which overwrites the count. If the record held 30 pieces and
    // the reply says 10, prev_piece becomes 30 and cur_piece 10.
    item->prev_piece = item->cur_piece;
    item->cur_piece = info.Int("cur_piece");
    item->grade_card = info.Int("needed_piece");
    item->up_price = info.Int("lvupGold");
    ReadBaseStats(*item, info);
    // Called last, when the new level and base stats are already in the record.
    item->UpdateStat();
  }
  Data::DailyMission::IncreaseCounter(mission);
  Data::Account::UpdateAccountUnlock();
}

// Moves the equipped mark from one record to another, using both ids from the reply.
template <class Record>
void Equip(std::vector<Record>& list, const Reply& reply) {
  const int previousId = reply.Int("prevItemId");
  const int itemId = reply.Int("itemId");
  // An id past the end stops both steps, so the old item is not unequipped with nothing to take
  // its place. In a list of 8, id 8 passes and id 9 changes nothing.
  if (previousId > std::ssize(list) || itemId > std::ssize(list)) return;
  // In this order, so that choosing the same item again leaves it equipped.
  if (Record* previous = Data::Nth(list, previousId)) previous->equiped = false;
  if (Record* item = Data::Nth(list, itemId)) item->equiped = true;
}

// The size of `slots` decides how many keys are read, not the reply, so an empty vector reads
// none.
void ReadSlots(const Reply& reply, std::string_view key, std::vector<int>& slots) {
  // Slots count from 1 in the keys and from 0 in the vector: slot 1 is written to slots[0], and
  // slot 3 to slots[2].
  for (int slot = 1; slot <= std::ssize(slots); ++slot) reply.Update(Data::Numbered(key, slot), slots[slot - 1]);
}

}  // namespace

void Character::getList(HttpResponseCallback callback) {
  Call("/character/list", {}, CharacterRes::getList, std::move(callback));
}

void Character::levelUp(int itemId, HttpResponseCallback callback) {
  Call("/character/upgrade", {{"itemId", itemId}}, CharacterRes::levelUp, std::move(callback));
}

void Character::setItem(int itemId, HttpResponseCallback callback) {
  Call("/character/setItem", {{"itemId", itemId}}, CharacterRes::setItem, std::move(callback));
}

void Character::setDeckItem(int itemId, int deckId, HttpResponseCallback callback) {
  Call("/character/setDeckItem", {{"itemId", itemId}, {"deckId", deckId}}, CharacterRes::setDeckItem,
       std::move(callback));
}

void Character::setSkin(int itemId, int skinId, HttpResponseCallback callback) {
  // With no reply method, nothing in the cached data changes here.
  Call("/character/setSkin", {{"itemId", itemId}, {"skinId", skinId}}, nullptr, std::move(callback));
}

void CharacterRes::getList(const Reply& reply) { Data::CharacterList::SetData(reply); }

void CharacterRes::levelUp(const Reply& reply) {
  LevelUp<Data::CharacterList>(reply, Data::DailyMissionType::UpgradeCharacter);
}

void CharacterRes::setItem(const Reply& reply) { Equip(Data::CharacterList::list, reply); }

// Writes the slots of Data::Deck itself, whereas DeckRes::setDeckItem writes those of the deck
// that GetDeckCurrent returns.
void CharacterRes::setDeckItem(const Reply& reply) { ReadSlots(reply, "characterId", Data::Deck::character); }

void GolfClub::getList(HttpResponseCallback callback) {
  Call("/golfclub/list", {}, GolfClubRes::getList, std::move(callback));
}

void GolfClub::levelUp(int itemId, HttpResponseCallback callback) {
  Call("/golfclub/upgrade", {{"itemId", itemId}}, GolfClubRes::levelUp, std::move(callback));
}

void GolfClub::setItem(int itemId, HttpResponseCallback callback) {
  Call("/golfclub/setItem", {{"itemId", itemId}}, GolfClubRes::setItem, std::move(callback));
}

void GolfClub::setDeckItem(int itemId, int deckId, HttpResponseCallback callback) {
  Call("/golfclub/setDeckItem", {{"itemId", itemId}, {"deckId", deckId}}, GolfClubRes::setDeckItem,
       std::move(callback));
}

void GolfClubRes::getList(const Reply& reply) { Data::GolfClubList::SetData(reply); }

void GolfClubRes::levelUp(const Reply& reply) {
  LevelUp<Data::GolfClubList>(reply, Data::DailyMissionType::UpgradeClub);
}

void GolfClubRes::setItem(const Reply& reply) { Equip(Data::GolfClubList::list, reply); }

void GolfClubRes::setDeckItem(const Reply& reply) { ReadSlots(reply, "golfClubId", Data::Deck::golfclub); }

void GolfBall::getList(HttpResponseCallback callback) {
  Call("/golfball/list", {}, GolfBallRes::getList, std::move(callback));
}

void GolfBall::levelUp(int itemId, HttpResponseCallback callback) {
  Call("/golfball/upgrade", {{"itemId", itemId}}, GolfBallRes::levelUp, std::move(callback));
}

void GolfBall::setItem(int itemId, HttpResponseCallback callback) {
  Call("/golfball/setItem", {{"itemId", itemId}}, GolfBallRes::setItem, std::move(callback));
}

void GolfBall::setDeckItem(int itemId, int deckId, HttpResponseCallback callback) {
  Call("/golfball/setDeckItem", {{"itemId", itemId}, {"deckId", deckId}}, GolfBallRes::setDeckItem,
       std::move(callback));
}

void GolfBallRes::getList(const Reply& reply) { Data::GolfBallList::SetData(reply); }

void GolfBallRes::levelUp(const Reply& reply) {
  LevelUp<Data::GolfBallList>(reply, Data::DailyMissionType::UpgradeBall);
}

void GolfBallRes::setItem(const Reply& reply) { Equip(Data::GolfBallList::list, reply); }

void GolfBallRes::setDeckItem(const Reply& reply) { ReadSlots(reply, "golfBallId", Data::Deck::golfball); }

void Deck::setDeckItem(int deckType, int itemType, int itemId, int deckId, HttpResponseCallback callback) {
  Call("/deck/setDeckItem", {{"deckType", deckType}, {"itemType", itemType}, {"itemId", itemId}, {"deckId", deckId}},
       DeckRes::setDeckItem, std::move(callback));
}

void DeckRes::setDeckItem(const Reply& reply) {
  // Taken by reference, so that ReadSlots fills the deck itself and not a copy. Which deck is
  // current is decided when the reply is handled, not when the request is sent.
  Data::DeckData& deck = Data::Deck::GetDeckCurrent();
  ReadSlots(reply, "characterId", deck.character);
  ReadSlots(reply, "golfClubId", deck.golfclub);
  ReadSlots(reply, "golfBallId", deck.golfball);
}

}  // namespace OV::Http
