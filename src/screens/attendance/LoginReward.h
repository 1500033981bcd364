#pragma once
// The rewards for logging in on consecutive days: a set for 3 days and a set for 5, each with its progress, a receive
// button once it is earned, and a mark once taken. While a set waits to be taken the popup can't be closed.

#include <array>

#include "engine/scene/Fields.h"

class BagMySlot;
class Button;
class Image;
class Text;

class LoginReward : public Component {
 public:
  void Describe(Fields& fields) override;

  void OnReceive(int index);

 protected:
  void OnEnable() override;

 private:
  struct Set {
    int needed;
    std::array<Handle<BagMySlot>, 3>& cards;
    Handle<Button>& receive;
    Handle<Image>& gauge;
    Handle<Text>& gaugeText;
    Handle<Node>& done;
    int received;
  };
  void Draw(const Set& set, int tableEntry);

  std::array<Handle<BagMySlot>, 3> day3Rewards, day5Rewards;
  Handle<Button> btnReceive3, btnReceive5;
  Handle<Image> guage3, guage5;
  Handle<Text> txtGauge3, txtGauge5, txtBanner3, txtBanner5;
  Handle<Node> imgDone3, imgDone5, btnClose;
};
