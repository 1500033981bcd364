#pragma once
// Asks the player to confirm skipping to the next battle-pass step for gems.

#include "engine/scene/Fields.h"

class Text;

class NoticeGemBuyBattlepass : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetGem(int num);
  void OnBuyRelease();
  void OnBuyReleaseRes(int err, const std::string& data);

 private:
  Handle<Text> gemTxt;
  int unlockGem = 0;
  bool buying = false;  // the request is on its way, so a second tap sends nothing
};
