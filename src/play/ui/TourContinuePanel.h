#pragma once
// Once in a tour, a failed hole can be played again for watching an ad. The offer stands for five seconds.

#include "engine/scene/Node.h"

class Image;

class TourContinuePanel : public Component {
 public:
  enum class CointinueType { None, Playing, Close, AdPlay, AdViewing };  // AdPlay: the ad has paid out

  CointinueType cointinueType = CointinueType::None;
  bool isOpen = false;

  void Describe(Fields& fields) override;

  bool Open();  // false when the offer has been made before
  void Close();
  void AdClick();

 protected:
  void OnFixedStep() override;

 private:
  void OnAdReward();

  Handle<Image> progresImage;
  Handle<Node> noThanksObj;
  float fTime = 5, duration = 0;  // seconds in all, and gone
  int count = 0;
};
