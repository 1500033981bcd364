#pragma once
// The stadiums of chapter matches and real-time matches, and the one about to be played.

#include <string>
#include <vector>

namespace OV::Data {

class Reply;

std::string ChapterName(int chapter);  // stadiums and tours share their names
// The zone that a stadium's matches play in, as the number of its pictures: those of the tour through that zone. Every
// picture of a stadium, on any page and in the match, goes by it, so that a stadium is one place wherever it shows.
int StadiumPicture(int chapter);

struct ChapterInfo {
  void SetData(const Reply& row);
  std::string name() const { return ChapterName(chapter); }
  int picture() const { return StadiumPicture(chapter); }

  int chapter = 0;
  int reward = 0;  // gold for a win
  int enter_fee = 0, enter_fee_gem = 0;
  int enter_lv = 0, enter_max_lv = 0;  // the account levels that may enter, both included
  int win_exp = 0, lose_exp = 0;
  int first_holein = 0;  // the hole-in-one bonus
  int ingame_coin = 0;
  int ai_level = 0, ai_level_shoot = 0;  // the computer rival's level, in the match and in the shoot-out
  int power = 0, accuracy = 0;           // recommended on the card
  int wind_lv = 0;                       // from 1
  bool isUnlocked = false;               // by the account's level when the list arrived
};

class Chapter {
 public:
  static void SetData(const Reply& json);  // selects the last open stadium
  static ChapterInfo* GetLastAvailableChapter();
  static ChapterInfo* GetNewChapter(int level);  // the first one that opens at exactly this level, or null

  static inline std::vector<ChapterInfo> list;
  static inline const ChapterInfo* currentChapter = nullptr;  // a row of `list`; null when there is nothing to play
};

}  // namespace OV::Data
