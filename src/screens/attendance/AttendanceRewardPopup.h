#pragma once
// The attendance calendar: what each day of attendance pays, ticks on the days gone by and a mark on today's, whose
// reward the server granted as the player came in. Its button collects that reward on the screen.

#include "data/RewardType.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Sprite.h"

class Button;

class AttendanceRewardPopup : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetInfo();
  static Sprite GetSprite(OV::Data::RewardType type, int param);
  void OnGetRelease();
  void OnDayRelease(int cell);  // a tap on a day: today's collects, any other shows where to collect

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void ForgetShownCurrency();

  std::vector<Handle<Node>> thumObjArr;  // a day each: label, foot, today's mark, picture, amount, tick
  Handle<Button> getBtn;
};
