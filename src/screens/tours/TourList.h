#pragma once
// One tour's card, with the player's records on it. Its play button pays the stamina and leaves for the first tee.

#include "data/Tour.h"
#include "screens/stadiums/CourseCard.h"

class TourList : public CourseCard {
 public:
  void Describe(Fields& fields) override;
  void SetInfo(const OV::Data::TourInfo& info);

 private:
  void OnPlayRelease();
  void OnOpenAddRewardPopup();
  void RaiseTutorialStep(int triesLeft);
  void BeginGame(bool isTutorial);

  OV::Data::TourInfo tourInfo;
  Handle<Text> txtBestHole, txtBestBall, txtRewardCount, txtStamina;
  bool isLeaving = false;
};
