/*
 * Loads the tours with the player's progress and selects the one to play.
 */
#include "data/Tour.h"

#include <algorithm>

#include "data/Chapter.h"
#include "data/Lists.h"

namespace OV::Data {

void TourInfo::SetData(const Reply& row) {
  chapter = row.Int("CHAPTER");
  stamina = row.Int("STAMINA");
  hole = row.Int("HOLE");
  reward = row.Int("REWARD");
  win_exp = row.Int("WIN_EXP");
  holein = row.Int("HOLEIN");
  ingame_coin = row.Int("INGAME_COIN");
  power = row.Int("POWER");
  accuracy = row.Int("ACCURANCY");
  wind_lv = row.Int("WIND_LV");
  add_reward_1 = row.Int("ADD_REWARD_1");
  add_reward_2 = row.Int("ADD_REWARD_2");
  add_reward_3 = row.Int("ADD_REWARD_3");
  add_reward_4 = row.Int("ADD_REWARD_4");
  box_1 = row.Int("BOX_1");
  box_2 = row.Int("BOX_2");
  box_3 = row.Int("BOX_3");
  box_4 = row.Int("BOX_4");
  hole_reward_1 = row.Int("HOLE_REWARD_1");
  hole_reward_2 = row.Int("HOLE_REWARD_2");
  bestHole = row.Int("bestHole");
  bestBall = row.Int("bestBall");
  rewardChestCount = row.Int("rewardCount");
  clearCount = row.Int("clearCount");
  playCount = row.Int("playCount");
  isUnlocked = row.Bool("isUnlocked");
}

std::string TourInfo::name() const { return ChapterName(chapter); }

// The position of the first 0 is the count: boxes 5, 7, 0, 0 give 2. Without a 0, `find` returns
// the end and the count is 4. A chest after a 0 is not counted.
int TourInfo::AddRewardTotalCount() const {
  const std::array<int, 4> boxes = Boxes();
  return static_cast<int>(std::find(boxes.begin(), boxes.end(), 0) - boxes.begin());
}

void Tour::SetData(const Reply& json) {
  // Refilling replaces the rows that `currentTour` points into, so it is selected again at once.
  // Pointers to rows kept elsewhere do not survive this call.
  Refill(list, json);
  currentTour = GetLastAvailable();
}

TourInfo* Tour::GetLastAvailable() { return FindLast(list, &TourInfo::isUnlocked); }

}  // namespace OV::Data
