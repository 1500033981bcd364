#pragma once
// The three cards of an earned login-reward set: the player picks one, the server grants it, and the reveal shows it.

#include <array>

#include "engine/scene/Fields.h"

class BagMySlot;

class LoginRewardSelect : public Component {
 public:
  int index = 0;  // the set: 0 for 3 days, 1 for 5

  void Describe(Fields& fields) override;

  void OnSelect(int cardIndex);
  void OnGetLoginReward(int err, const std::string& data);

 protected:
  void OnEnable() override;

 private:
  std::array<Handle<BagMySlot>, 3> rewards;
  bool isAsking = false;
};
