#pragma once
// The championship's result: this game's holes, balls and time against the player's best, a new-record mark, and on
// confirmation the chest it earned. It borrows the match result panel's chest drop and continues through it.

#include <array>
#include <string>

#include "data/Championship.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"

class ChampionshipRankItem;
class Image;
class InGameResultPanel;
class Text;

// The prize of a championship game, shown before its chest drops.
class WorldRewardPopup : public Component {
 public:
  void Describe(Fields& fields) override;

  void Open(Action cb);
  void SetReward(int type, int num, int param);  // a chest (3), gold (2) or gems (1)
  void Confirm();                                // runs the action once, however often it is tapped

 private:
  Handle<Node> popupObj, resourceObj, boxObj, luckyshotFXCameraZoneObj;
  Handle<Image> resourceIcon, boxImage;
  Handle<Text> resourceCountLabel, boxName;  // the chest's name, where the layout has one
  std::array<Sprite, 2> sprites;             // gems, gold
  Action callback;
};

class WorldResultPanel : public Component {
 public:
  Handle<InGameResultPanel> inGameResultPanel;

  void Describe(Fields& fields) override;
  void OnCreate() override;  // the first showing fills in this game

  void Open();
  void OnBattleEnd(int err, const std::string& data);
  Routine OnResult();
  void Confirm();

  // Whether this game beats the record held before it.
  static bool IsNewRecord(int hole, int balls, double seconds, const OV::Data::Championship::RankingInfo& before);

 private:
  void SetUp();

  Handle<Text> holeLabel, ballCountLabel, timeLabel, prevballCountLabel, prevTimeLabel, coinLabel;
  Handle<Node> bestLabelObj, timebestLabelObj, newRecoredObj;
  Handle<Node> topObj, middleObj, bottomObj, confirmBTN;
  Handle<ChampionshipRankItem> myRankItem;
  Handle<WorldRewardPopup> rewardPopup;

  OV::Data::Championship::RankingInfo beforRankingInfo;
};
