/*
 * Spreads a match or tour reply over static fields for the result screens, with shared helpers for
 * the rewards. Both readers also write outside their own class: a match updates the chest slots
 * and the rank-change page, and a tour sets the stadium reward in BattleResult.
 */
#include "data/MatchResults.h"

#include "data/Box.h"
#include "data/Ranking.h"
#include "data/Reply.h"
#include "data/Tour.h"

namespace OV::Data {
namespace {

// An absent object reads as zeros and so wipes the previous reward. The param field is not touched
// here.
void ReadReward(const Reply& json, RewardInfo& reward) {
  reward.type = RewardType{json.Int("TYPE")};
  reward.num = json.Int("NUM");
}

// A first entry in "reward" fills the item, and an absent milestone zeroes its type and number. A
// milestone that is present but has no such entry leaves the item as it was.
void ReadMilestoneItem(const Reply& milestone, RewardInfo& item) {
  if (const Reply first = milestone["reward"].At(0)) {
    ReadReward(first, item);
    item.param = first.Int("PARAM");
  } else if (!milestone) {
    ReadReward({}, item);
  }
}

}  // namespace

void BattleResult::SetData(const Reply& json) {
  win = json.Int("win");
  reward = json.Int("gainGold");
  rewardBonus = json.Int("gainBonusGold");
  exp = json.Int("gainExp");
  gem = json.Int("gainGem");
  nextMaxExp = json.Int("maxExp");
  gainPrize = json.Int("gainPrize");
  boxSlotId = Box::UpdateData(json["boxInfo"]);
  RankingChange::ranking.SetData(json["rankChange"]);
  rank_from = json.Int("rank_from");
  rank_to = json.Int("rank_to");
  ReadReward(json["levelupReward"], levelReward);
  ReadReward(json["chapterReward"], chapterReward);

  const Reply milestone = json["winReward"];
  specialRewardWin = milestone.Int("win");
  specialRewardGold = milestone.Int("gold");
  ReadMilestoneItem(milestone, specialReward);
}

void TourResult::SetData(const Reply& json) {
  // Without "result" these figures keep their previous values, but everything after the block is
  // still overwritten.
  if (const Reply result = json["result"]) {
    chapter = result.Int("tourId");
    rewardChestCount = result.Int("rewardCount");
    resultHole = result.Int("clearHole");
    resultBallCount = result.Int("totalUsedBall");
    reward = result.Int("rewardGold");
    rewardBonus = result.Int("rewardBonusGold");
    exp = result.Int("rewardExp");
    nextMaxExp = result.Int("maxExp");
  }
  nextTour = json.Has("nextTour");
  ReadReward(json["levelupReward"], levelReward);
  ReadReward(json["chapterReward"], tourReward);
  ReadReward(json["newPVPChapterReward"], BattleResult::chapterReward);

  const Reply milestone = json["playReward"];
  specialRewardPlay = milestone.Int("play");
  specialRewardGold = milestone.Int("gold");
  ReadMilestoneItem(milestone, specialReward);
}

// These read the tour's stored records directly, so they are the figures from before this game
// only until the tour itself is updated.
int TourResult::recordHole() { return Tour::currentTour ? Tour::currentTour->bestHole : 0; }
int TourResult::recordBallCount() { return Tour::currentTour ? Tour::currentTour->bestBall : 0; }
int TourResult::rewardChestCountBefore() { return Tour::currentTour ? Tour::currentTour->rewardChestCount : 0; }

}  // namespace OV::Data
