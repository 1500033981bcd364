/*
 * Applies a grant in two directions: it appends entries to Reward::list, and it updates the
 * records and balances that the player owns. SetData finds the grant inside the reply and passes
 * each kind to its helper. The list is not cleared here, so the entries of successive replies add
 * up. Skills go to their own list and get no entry.
 */
#include "data/Reward.h"

#include "data/Account.h"
#include "data/Emoji.h"
#include "data/Items.h"
#include "data/Skill.h"

namespace OV::Data {
namespace {

// The item's whole positional array. One that is missing, empty or names another item would overwrite the record with
// zeros or with a stranger, so the record then stays as it was.
void RefillRecord(Item* record, const Reply& info) {
  if (!record || !info.IsArray() || info.At(0).Int() != record->itemId) return;
  // Tested before SetData overwrites the ownership; afterwards a first grant could not be told
  // from a repeat.
  if (record->owned == 0) record->newItem = true;
  record->SetData(info);
}

// List chooses the catalogue to update and `type` labels the entry. The entry is listed even when
// the item is unknown or its record is left alone.
template <class List>
void GrantPieces(const Reply& elements, RewardType type) {
  for (const Reply& element : elements.Children()) {
    const int itemId = element.Int("itemId");
    Reward::list.push_back({type, element.Int("piece"), itemId, element.Int("refund_piece"),
                            RewardType{element.Int("refund_type")}, element.Int("refund_value")});
    RefillRecord(List::Get(itemId), element["info"]);
  }
}

// The reply carries new totals, not gains, so they replace the balance. With results of 500 and
// then 700 gold, the player ends at 700.
void TakeBalances(const Reply& totals) {
  totals.Update("gold", Account::coin);
  totals.Update("gem", Account::gem);
}

void ListAmount(const Reply& reward) {
  if (reward) Reward::list.push_back({RewardType{reward.Int("type")}, reward.Int("value")});
}

void GrantCurrency(const Reply& elements) {
  for (const Reply& element : elements.Children()) {
    ListAmount(element["reward"]);
    TakeBalances(element["result"]);
  }
}

// The key serves twice: it names the array in the grant, and the new total inside each "result".
void GrantTickets(const Reply& grant, std::string_view key, int& held) {
  for (const Reply& element : grant[key].Children()) {
    ListAmount(element["reward"]);
    element["result"].Update(key, held);
  }
}

// Skins and emoji are had once; a second one is refunded whole.
void ListUnique(RewardInfo entry, const Reply& element) {
  if (element.Has("refund_type")) {
    entry.refund_piece = 1;
    entry.refund_type = RewardType{element.Int("refund_type")};
    entry.refund_value = element.Int("refund_value");
  }
  Reward::list.push_back(entry);
}

void GrantSkin(const Reply& element) {
  const int itemId = element.Int("itemId");
  const int skinId = element.Int("skinId");
  // The golfer's id stands where other entries have their amount, and the skin number is the param
  // that Get matches.
  ListUnique({RewardType::CharacterSkin, itemId, skinId}, element);
  Character* golfer = CharacterList::Get(itemId);
  if (!golfer) return;
  RefillRecord(golfer, element["piece"]["info"]);
  // Marked after the refill, so that the refill cannot undo it. A skin number outside 1 to 4 marks
  // nothing.
  if (bool* owns = Nth(golfer->skin_owns, skinId)) *owns = true;
}

void GrantEmoji(const Reply& element) {
  const int id = element.Int("itemId");
  ListUnique({RewardType::Emoji, 1, id}, element);
  // An emoji's id is also its position in the list, counted from 1: id 3 is the third entry.
  if (EmojiInfo* emoji = Nth(Emoji::list, id)) emoji->available = true;
}

}  // namespace

void Reward::SetData(const Reply& json) {
  if (!json) return;
  // The grant may sit under "result", under "reward", or be the reply itself; "result" wins when
  // both are there.
  const Reply grant = json.Has("result") ? json["result"] : json.Has("reward") ? json["reward"] : json;
  GrantPieces<CharacterList>(grant["character"], RewardType::Character);
  GrantPieces<GolfClubList>(grant["golfclub"], RewardType::GolfClub);
  GrantPieces<GolfBallList>(grant["golfball"], RewardType::GolfBall);
  GrantCurrency(grant["gold"]);
  GrantCurrency(grant["gem"]);
  GrantTickets(grant, "skinTicket", Account::magicBoxTicket);
  GrantTickets(grant, "luckyshotTicket", Account::luckyshotTicket);
  for (const Reply& element : grant["skill"].Children()) {
    if (const Reply reward = element["reward"]) Skill::skills.push_back(reward.Int("param"));
  }
  for (const Reply& element : grant["characterSkin"].Children()) GrantSkin(element);
  for (const Reply& element : grant["emoji"].Children()) GrantEmoji(element);
  chestId = grant.Int("chestId");
  // Taken from the whole reply and last, so these totals override the ones that came with single
  // grants.
  TakeBalances(json["asset"]);
}

// Returns the earliest entry when several match, or null. Use the pointer before the next grant,
// since appending can move the entries.
RewardInfo* Reward::Get(RewardType type, int param) {
  for (RewardInfo& entry : list) {
    if (entry.type == type && entry.param == param) return &entry;
  }
  return nullptr;
}

}  // namespace OV::Data
