#pragma once
// The world tours with the player's progress as of the last boot, and the one about to be played.

#include <array>
#include <string>
#include <vector>

namespace OV::Data {

class Reply;

struct TourInfo {
  void SetData(const Reply& row);
  std::string name() const;
  // The extra chests, and the figure shown beside each.
  std::array<int, 4> Boxes() const { return {box_1, box_2, box_3, box_4}; }
  std::array<int, 4> Add_reward() const { return {add_reward_1, add_reward_2, add_reward_3, add_reward_4}; }
  int AddRewardTotalCount() const;  // the first chest id of 0 ends them

  int chapter = 0;  // the tour's id
  int stamina = 0;  // its cost
  int hole = 0;     // how many it has
  int reward = 0, win_exp = 0;
  int holein = 0;  // the hole-in-one bonus
  int ingame_coin = 0;
  int power = 0, accuracy = 0;  // recommended on the card
  int wind_lv = 0;              // from 1
  int add_reward_1 = 0, add_reward_2 = 0, add_reward_3 = 0, add_reward_4 = 0;
  int box_1 = 0, box_2 = 0, box_3 = 0, box_4 = 0;
  int hole_reward_1 = 0, hole_reward_2 = 0;

  int bestHole = 0, bestBall = 0;
  int rewardChestCount = 0;  // extra chests already earned
  int clearCount = 0, playCount = 0;
  bool isUnlocked = false;
};

class Tour {
 public:
  static void SetData(const Reply& json);  // selects the last open tour
  static TourInfo* GetLastAvailable();

  static inline std::vector<TourInfo> list;
  static inline const TourInfo* currentTour = nullptr;  // a row of `list`; null when there is nothing to play
};

}  // namespace OV::Data
