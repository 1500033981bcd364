/*
 * Reads golfers, clubs and balls from positional arrays and works out their stats for the current
 * level. Item::SetData takes the shared cells, lets the concrete kind read its own, then scales
 * the stats of owned items. Names come from the language table, and deck positions from whichever
 * deck is current.
 */
#include "data/Items.h"

#include <fmt/format.h>

#include "data/Deck.h"
#include "foundation/qxJsonTable.h"

namespace OV::Data {
namespace {

// What a stat gains with each level, as a share of its level-1 value.
constexpr float kCharacterRate = 0.1f;
constexpr float kClubRate = 0.05f;
constexpr float kBallRate = 0.1f;

constexpr int kBasePower = 1000;

// A level of 0 would make Scale shrink a stat below its level-1 value, so 0 reads as 1.
int OneForZero(const Reply& value) { return value.Int() == 0 ? 1 : value.Int(); }
float Stat(const Reply& value) { return static_cast<float>(value.Int()); }
std::string ItemName(const std::string& key) { return qxJsonTable::getLocalData("Item_Lang", key, ""); }

// Slots count from 1, and 0 means not in the deck. In slots 4, 9, 2, 2, item 9 gives 2 and item 2
// gives 3, its first place.
int SlotOf(int itemId, const std::vector<int>& slots) {
  const auto slot = std::find(slots.begin(), slots.end(), itemId);
  return slot == slots.end() ? 0 : static_cast<int>(slot - slots.begin()) + 1;
}

}  // namespace

void Item::SetData(const Reply& json) {
  if (!json.IsArray()) return;
  itemId = json.At(0).Int();  // 1 is the server's own name for the item
  grade = json.At(2).Int();
  price_type = json.At(3).Int();
  price = json.At(4).Int();
  max_level = json.At(5).Int();
  level = OneForZero(json.At(6));
  owned = json.At(7).Int();
  equiped = json.At(8).Bool();
  cur_piece = json.At(9).Int();
  league_play = json.At(10).Int();
  league_win = json.At(11).Int();
  league_lose = json.At(12).Int();
  // The own fields must come before UpdateStat, which needs their level-1 stats and the unlock
  // level.
  ReadOwnFields(json);
  UpdateStat();
}

void Item::ReadProgress(const Reply& json, std::size_t first) {
  // Five cells in a row, in exactly this order: golfers start at 19, clubs at 17 and balls at 15.
  // Reordering the fields would shift every value.
  for (int* field : {&unlock_lv, &grade_card, &up_price, &total_piece, &max_piece}) *field = json.At(first++).Int();
}

// Runs once per read: Scale replaces the level-1 values with scaled ones, so a second run on the
// same data would scale them again.
void Item::UpdateStat() {
  // Items that are not owned keep their level-1 stats.
  if (owned != 1) return;
  ScaleStats();
  // Without the check for a positive unlock level, an item that has none would count as unlocked
  // at any level.
  if (unlock_lv > 0) isAccountUnlocked = level >= unlock_lv;
}

// The value comes in as the level-1 figure and leaves as the current one. At level 3 with a rate
// of 0.1, a base of 50 becomes 60, the next level 65 and the increase 5. At the top level the next
// figure is left untouched.
void Item::Scale(float ratePerLevel, float& value, float& next, float& increase) const {
  const float base = value;
  const float levels = static_cast<float>(level);
  if (!isMaxLevel()) next = base * (1 + ratePerLevel * levels);
  value = base * (1 + ratePerLevel * (levels - 1));
  // Each level adds the same share, so the level just gained and the next one change the figure alike.
  increase = base * ratePerLevel;
}

AccountUnlock Item::Unlock(AccountUnlockType type, int amount) const {
  // An amount of 0 means that the item grants no such bonus, and gives an empty unlock.
  return amount > 0 ? AccountUnlock{type, unlock_lv, amount, isAccountUnlocked} : AccountUnlock{};
}

void Character::ReadOwnFields(const Reply& json) {
  ability = OneForZero(json.At(13));
  ability_pos = Stat(json.At(14));
  bonus_reward = Stat(json.At(15));
  account_power = json.At(16).Int();
  account_bonus = json.At(17).Int();
  account_ability = json.At(18).Int();
  ReadProgress(json, 19);
  sortNumber = json.At(24).Int();
  ability2 = json.At(25).Int();
  skinId = OneForZero(json.At(26));
  // The first skin is the golfer's own look, so it is present and owned whatever the reply says.
  skins = {true, json.At(27).Int() > 0, json.At(28).Int() > 0, json.At(29).Int() > 0};
  skin_owns = {true, json.At(30).Int() > 0, json.At(31).Int() > 0, json.At(32).Int() > 0};
}

void Character::ScaleStats() {
  Scale(kCharacterRate, bonus_reward, bonus_reward_next, bonus_reward_increase);
  Scale(kCharacterRate, ability_pos, ability_pos_next, ability_pos_increase);
}

std::string Character::GetName(int skin) const {
  // Golfer 7 uses the key CHARACTER_07 for skin 1 and SKIN_007_2 for skin 2.
  return ItemName(skin == 1 ? fmt::format("CHARACTER_{:02}", itemId) : fmt::format("SKIN_{:03}_{}", itemId, skin));
}

int Character::Power() const {
  // The lookup may be unset or have no figure for this level; both give 0. Otherwise only the part
  // above the base counts, so 1250 gives 250.
  const std::optional<int> power = topPower ? topPower(itemId, level) : std::nullopt;
  return power ? *power - kBasePower : 0;
}

int Character::DeckId() const { return SlotOf(itemId, Deck::GetDeckCurrent().character); }

AccountUnlock Character::GetAccountUnlockType() const {
  // The first positive amount wins, in the order power, bonus, ability; when all are 0, the last
  // call returns an empty unlock.
  if (account_power > 0) return Unlock(AccountUnlockType::CHARACTER_POWER, account_power);
  if (account_bonus > 0) return Unlock(AccountUnlockType::CHARACTER_BONUS, account_bonus);
  return Unlock(AccountUnlockType::CHARACTER_ABILITY, account_ability);
}

void GolfClub::ReadOwnFields(const Reply& json) {
  accuracy = Stat(json.At(13));
  guideline = Stat(json.At(14));
  account_accu = json.At(15).Int();
  account_guide = json.At(16).Int();
  ReadProgress(json, 17);
}

void GolfClub::ScaleStats() {
  Scale(kClubRate, accuracy, accuracy_next, accuracy_increase);
  Scale(kClubRate, guideline, guideline_next, guideline_increase);
}

std::string GolfClub::name() const { return ItemName(fmt::format("CLUB_{:02}", itemId)); }
int GolfClub::DeckId() const { return SlotOf(itemId, Deck::GetDeckCurrent().golfclub); }

AccountUnlock GolfClub::GetAccountUnlockType() const {
  if (account_accu > 0) return Unlock(AccountUnlockType::CLUB_ACCURACY, account_accu);
  return Unlock(AccountUnlockType::CLUB_GUIDE, account_guide);
}

void GolfBall::ReadOwnFields(const Reply& json) {
  increase_accu = Stat(json.At(13));
  account_accu = json.At(14).Int();
  ReadProgress(json, 15);
}

void GolfBall::ScaleStats() { Scale(kBallRate, increase_accu, increase_accu_next, increase_accu_increase); }
std::string GolfBall::name() const { return ItemName(fmt::format("BALL_{:02}", itemId)); }
int GolfBall::DeckId() const { return SlotOf(itemId, Deck::GetDeckCurrent().golfball); }
AccountUnlock GolfBall::GetAccountUnlockType() const { return Unlock(AccountUnlockType::BALL_ACCURACY, account_accu); }

template <>
Character* CharacterList::GetCurrent() {
  // The current item is the one in slot 1 of the current deck, so it changes with the deck type.
  // The club and ball lists follow the same rule.
  return Deck::GetCharacter(1);
}

template <>
GolfClub* GolfClubList::GetCurrent() {
  return Deck::GetGolfClub(1);
}

template <>
GolfBall* GolfBallList::GetCurrent() {
  return Deck::GetGolfBall(1);
}

}  // namespace OV::Data
