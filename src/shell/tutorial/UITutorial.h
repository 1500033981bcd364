#pragma once
// The lobby tutorial's overlay: it dims the lobby and shows the hint of one step. The step is the server's; the chest
// slots, the reveal and the tour card raise it.

#include <array>

#include "engine/scene/Fields.h"

class Canvas;
class TourList;

class UITutorial : public Component {
 public:
  void Describe(Fields& fields) override;

  // After the first chest's offer the tutorial leads to the first course, until that course has been played: the step
  // is the tutorial's last by then, but the finish is not paid before the player is back from it.
  static bool OwesFirstCourse();

  void Init();
  void ShowSteps(int isStep, bool show);

  void BagClick();
  void PlayOnClick();
  void ChapterOnClick();

 protected:
  void OnDisable() override;

 private:
  enum Hint { kPlayHint, kTourHint, kChestHint, kBagHint, kCardHint, kEquipHint, kLevelUpHint, kHintCount };

  void PointAtChest();

  std::array<Handle<Node>, kHintCount> stepObjects;
  Handle<Node> backObject, tutorialStep3HandObj, chestHand, unlockHint, openHint;
  Handle<TourList> chList;    // the first course, shown once the play hint is pressed
  Handle<Canvas> liftedSlot;  // drawn and tapped above the dim
  int step1index = 0;         // presses of the play hint
};
