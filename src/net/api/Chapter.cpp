/*
 * Requests the chapters and reports the start and end of a match. The replies to GetChapters and
 * BattleBegin both refresh Data::Chapter, while BattleEnd fills the result and then updates the
 * daily mission and the win and loss counts.
 */
#include "net/api/Chapter.h"

#include "data/Account.h"
#include "data/Chapter.h"
#include "data/DailyMission.h"
#include "data/MatchResults.h"
#include "net/api/Call.h"

namespace OV::Http {

void Chapter::GetChapters(HttpResponseCallback callback) {
  Call("/kestrowfield/chapters", {}, ChapterRes::GetChapters, std::move(callback));
}

void Chapter::BattleBegin(int chapter, HttpResponseCallback callback) {
  Call("/kestrowfield/battleBegin", {{"chapter", chapter}}, ChapterRes::BattleBegin, std::move(callback));
}

void Chapter::BattleEnd(int win, int firstHoleInOneCount, int coinCount, int holeInOneCount,
                        HttpResponseCallback callback) {
  Call("/kestrowfield/battleEnd",
       {{"win", win},
        {"firstHoleInOne", firstHoleInOneCount},
        {"coinCount", coinCount},
        {"holeInOneCount", holeInOneCount}},
       ChapterRes::BattleEnd, std::move(callback));
}

void ChapterRes::GetChapters(const Reply& reply) { Data::Chapter::SetData(reply); }

void ChapterRes::BattleBegin(const Reply& reply) { Data::Chapter::SetData(reply); }

void ChapterRes::BattleEnd(const Reply& reply) {
  Data::BattleResult::SetData(reply);
  Data::DailyMission::IncreaseCounter(Data::DailyMissionType::PlayGame);
  // Reads the win that SetData has just stored from the reply, so it must come after it. Only 1
  // counts as a win; any other value, such as 0, adds to the losses.
  ++(Data::BattleResult::win == 1 ? Data::LoginStat::winPVP : Data::LoginStat::losePVP);
}

}  // namespace OV::Http
