#pragma once
// A button of the bottom bar: its icon rises when it is chosen, and it has a badge.

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"

class Image;
class Text;

class MainBottomButton : public Component {
 public:
  static void SetAlarm(Image* img, Text* txt, int num);  // any badge; hidden for 0

  void Describe(Fields& fields) override;

  void AnimationSelect(bool selectB);
  void UpdateAlarm(int num) { SetAlarm(Alarm, AlarmTxt, num); }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Handle<Image> iconImage, selectBgImg, Alarm;
  Handle<Text> NormalTxt, SelectTxt, AlarmTxt;
  float restHeight = 0;
  Tween motion;
};
