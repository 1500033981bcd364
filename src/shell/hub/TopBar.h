#pragma once
// The account at a glance: level, stamina, gold and gems. The two counters keep their old values until they are told
// to count, so that they can wait for the coins that are flying to them.

#include <cstdint>

#include "engine/scene/Fields.h"

class Image;
class Text;

class TopBar : public Component {
 public:
  static std::int64_t StepTowards(std::int64_t current, std::int64_t target);  // one frame's counting

  void Describe(Fields& fields) override;

  void Redraw();
  void StartCounting() { freezeUpdateGolf = false; }
  void UpdateStamina();

 protected:
  void OnFrame() override;

 private:
  Handle<Text> levelText, maxLevelText, gemText, coinText, staminaText;
  Handle<Image> levelGaugeBar, staminaGaugeBar;
  std::int64_t myGem = 0, myCoin = 0;
  int myStamina = 0;
  bool freezeUpdateGolf = true;
};
