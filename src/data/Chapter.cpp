/*
 * Turns the stadium rows of a reply into a list, opens each by the account's level and selects the
 * last open one. Account::level must be current before the list is read, since the unlock flag is
 * worked out while a row is read. Names come from a language table and pictures from a fixed one.
 */
#include "data/Chapter.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "data/Account.h"
#include "data/Lists.h"
#include "foundation/qxJsonTable.h"

namespace OV::Data {

std::string ChapterName(int chapter) {
  return qxJsonTable::getLocalData("Item_Lang", fmt::format("CHAPTER_{:02}", chapter), "");
}

// The stadiums play in zones 1, 2, 4, 5, 7 and 8 of the match's zone list (StageData/newStageData_N); a stadium beyond
// these shows the last one.
int StadiumPicture(int chapter) {
  constexpr std::array kPictures{2, 3, 5, 6, 8, 9};
  // Stadium 3 takes entry 2, which is picture 5. The clamp makes stadium 0 read as 1 and stadium
  // 12 as 6.
  return kPictures[std::clamp<std::size_t>(chapter, 1, kPictures.size()) - 1];
}

void ChapterInfo::SetData(const Reply& row) {
  chapter = row.Int("CHAPTER");
  reward = row.Int("REWARD");
  enter_fee = row.Int("ENTER_FEE");
  enter_fee_gem = row.Int("ENTER_FEE_GEM");
  enter_lv = row.Int("ENTER_LV");
  enter_max_lv = row.Int("ENTER_MAX_LV");
  win_exp = row.Int("WIN_EXP");
  lose_exp = row.Int("LOSE_EXP");
  first_holein = row.Int("FIRST_HOLEIN");
  ingame_coin = row.Int("INGAME_COIN");
  ai_level = row.Int("AI_LV");
  ai_level_shoot = row.Int("AI_LV_SHOOT");
  power = row.Int("POWER");
  accuracy = row.Int("ACCURANCY");
  wind_lv = row.Int("WIND_LV");
  isUnlocked = enter_lv <= Account::level && Account::level <= enter_max_lv;
}

void Chapter::SetData(const Reply& json) {
  Refill(list, json);
  // The selection points into the list, so every refill must be followed by a new choice or the
  // pointer would be stale.
  currentChapter = GetLastAvailableChapter();
}

ChapterInfo* Chapter::GetLastAvailableChapter() { return FindLast(list, &ChapterInfo::isUnlocked); }
ChapterInfo* Chapter::GetNewChapter(int level) { return FindBy(list, &ChapterInfo::enter_lv, level); }

}  // namespace OV::Data
