#pragma once
// A tour's result: holes and balls against its records, the prize, and the tour's reward boxes with the new ones
// marked. It borrows the match result panel's counters, and its confirm control continues through that panel.

#include <array>
#include <string>

#include "engine/scene/Node.h"

class Image;
class InGameResultPanel;
class Text;

// One of a tour's reward boxes.
class TourBoxReward : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init(int count, int boxId);
  void Set(bool isCheckd);  // earned in an earlier game
  void GetPlay();           // earned just now

 private:
  Handle<Node> checkobject;
  Handle<Image> boxImage;
  Handle<Text> countLabel;
};

class TourResultPopup : public Component {
 public:
  static constexpr int kBoxes = 4;

  Handle<InGameResultPanel> inGameResultPanel;

  void Describe(Fields& fields) override;

  void Open();
  void OnBattleEnd(int err, const std::string& data);
  Routine OnResult();

 private:
  Handle<Text> titleText;
  Handle<Node> topObj, topObj2, bottomObj;
  Handle<Text> holeLabel, prevHoleLabel, ballCountLabel, prevballCountLabel, prizeLabel, bonusPrizeLabel;
  Handle<Node> bestHoleLabelObj, bestLabelObj;
  std::array<Handle<TourBoxReward>, kBoxes> tourBoxRewards;
  Handle<Node> confirmBTN;
};
