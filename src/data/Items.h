#pragma once
// The catalogue of golfers, clubs and balls with the player's ownership and progress merged in. Each record arrives as
// an array that is read by position. A list reply replaces the records; grants and level-ups change them in place.

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/Lists.h"

namespace OV::Data {

enum class AccountUnlockType : int {
  NONE = 0,
  CHARACTER_POWER = 1,
  CHARACTER_ABILITY = 2,
  CHARACTER_BONUS = 3,
  CLUB_ACCURACY = 4,
  CLUB_GUIDE = 5,
  BALL_ACCURACY = 6,
};

// The bonus that an item gives the whole account once it reaches a level.
struct AccountUnlock {
  AccountUnlockType type = AccountUnlockType::NONE;
  int level = 0;
  int amount = 0;
  bool unlocked = false;
};

// What the three kinds share, so that a card or a popup can show any of them.
class Item {
 public:
  virtual ~Item() = default;

  // Fills the record and scales its stats. A value that is not an array changes nothing.
  void SetData(const Reply& json);
  // Scales the stats of an owned item from their level-1 values, which must just have been stored.
  void UpdateStat();

  virtual std::string name() const = 0;
  virtual int DeckId() const = 0;  // its first slot in the current deck, from 1; 0 when it is in none
  virtual AccountUnlock GetAccountUnlockType() const = 0;
  bool isMaxLevel() const { return level >= max_level; }
  bool isMaxPiece() const { return max_piece != 0 && total_piece >= max_piece; }

  int itemId = 0;
  int sortNumber = 0;  // only golfers have one
  int owned = 0;       // 1 when the player has it
  bool equiped = false;
  bool newItem = false;  // granted for the first time, and not yet seen in the bag
  int level = 0, max_level = 0;
  int grade = 0;
  int price_type = 0, price = 0;
  int cur_piece = 0;                   // held towards the next level
  int prev_piece = 0;                  // held before the last level-up
  int total_piece = 0, max_piece = 0;  // collected in all, and needed for the top level (0: no limit)
  int grade_card = 0, up_price = 0;    // the pieces and the gold that the next level costs
  int league_play = 0, league_win = 0, league_lose = 0;
  int unlock_lv = 0;  // the level at which the account bonus starts; 0 for none
  bool isAccountUnlocked = false;

 protected:
  void ReadProgress(const Reply& json, std::size_t first);
  void Scale(float ratePerLevel, float& value, float& next, float& increase) const;
  AccountUnlock Unlock(AccountUnlockType type, int amount) const;

 private:
  virtual void ReadOwnFields(const Reply& json) = 0;
  virtual void ScaleStats() = 0;
};

class Character : public Item {
 public:
  static constexpr int kSkinCount = 4;

  // The strongest shot power (base of 1000 included) in the golfer tables for an item id and level, or nothing when
  // they have no such entry. Whoever loads those tables sets this.
  static inline std::function<std::optional<int>(int itemId, int level)> topPower;

  std::string name() const override { return GetName(1); }
  std::string GetName(int skin) const;
  int Power() const;  // the figure that ranks golfers; 0 without tables
  int DeckId() const override;
  AccountUnlock GetAccountUnlockType() const override;

  int ability = 1, ability2 = 0;  // skill numbers
  float ability_pos = 0, ability_pos_next = 0, ability_pos_increase = 0;
  float bonus_reward = 0, bonus_reward_next = 0, bonus_reward_increase = 0;
  int account_power = 0, account_bonus = 0, account_ability = 0;
  int skinId = 1;                            // the one worn, from 1
  std::array<bool, kSkinCount> skins{};      // which exist
  std::array<bool, kSkinCount> skin_owns{};  // which the player has

 private:
  void ReadOwnFields(const Reply& json) override;
  void ScaleStats() override;
};

class GolfClub : public Item {
 public:
  std::string name() const override;
  int DeckId() const override;
  AccountUnlock GetAccountUnlockType() const override;

  float accuracy = 0, accuracy_next = 0, accuracy_increase = 0;
  float guideline = 0, guideline_next = 0, guideline_increase = 0;  // the length of the aiming guide
  int account_accu = 0, account_guide = 0;

 private:
  void ReadOwnFields(const Reply& json) override;
  void ScaleStats() override;
};

class GolfBall : public Item {
 public:
  std::string name() const override;
  int DeckId() const override;
  AccountUnlock GetAccountUnlockType() const override;

  float increase_accu = 0, increase_accu_next = 0, increase_accu_increase = 0;
  int account_accu = 0;

 private:
  void ReadOwnFields(const Reply& json) override;
  void ScaleStats() override;
};

// Every item of one kind, in the server's order.
template <class Record>
class ItemList {
 public:
  static void SetData(const Reply& json) { Refill(list, json); }
  static Record* Get(int itemId) { return FindBy(list, &Item::itemId, itemId); }  // null for an unknown id
  static Record* GetCurrent();                                                    // slot 1 of the current deck, or null
  static int GetNewItemCount() {
    return static_cast<int>(std::count_if(list.begin(), list.end(), std::mem_fn(&Item::newItem)));
  }
  static void ClearNewItemCount() {
    for (Record& record : list) record.newItem = false;
  }

  static inline std::vector<Record> list;
};

using CharacterList = ItemList<Character>;
using GolfClubList = ItemList<GolfClub>;
using GolfBallList = ItemList<GolfBall>;

template <>
Character* CharacterList::GetCurrent();
template <>
GolfClub* GolfClubList::GetCurrent();
template <>
GolfBall* GolfBallList::GetCurrent();

}  // namespace OV::Data
