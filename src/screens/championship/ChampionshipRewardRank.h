#pragma once
// The season's ranking and what it pays: the top hundred with the player's own row, the reward slots of the best
// bands, and the reward table. It asks the server each time it is shown; a refused request keeps what was drawn. The
// reward table is built on the first answer and kept.

#include "engine/scene/Template.h"

class ChampionshipRankItem;
class ChampionshipRewardItem;

class ChampionshipRewardRank : public Component {
 public:
  void Describe(Fields& fields) override;

  void UpdateRankReward();
  void DestoryList();
  void DrawLeagueList();
  void MyRankUpdate();
  void RewardList();
  void SelectTab(int tab);  // the ranking (0) or the reward table (1)

 protected:
  void OnEnable() override;

 private:
  void OnRanking(int err);

  Template row, rewardRow;
  Handle<Node> scrollview, rewardscrollview, emptyText, rankingTab, rewardTab;
  Handle<ChampionshipRankItem> myRankItem;
  std::vector<Handle<Node>> rankReward;
  std::vector<Handle<ChampionshipRankItem>> rankList;
};
