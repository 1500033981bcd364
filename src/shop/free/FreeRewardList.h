#pragma once
// One reward of the free-reward popup that is paid for with a watched ad. The server picks which one an ad pays, so a
// row only offers its own while the server says it is the next.

#include <array>

#include "engine/scene/Fields.h"

class Button;
class Image;
class Text;

class FreeRewardList : public Component {
 public:
  static constexpr int kGem = 0, kGold = 1, kChest = 2;  // `myType`: the reward type less one

  void Describe(Fields& fields) override;

  void SetInfo(int id, int type, int num, int param, bool b);
  void OnRelease();

 private:
  void OnAdWatched();
  void OnReward(int err, const std::string& data);

  std::array<Handle<Image>, 3> typeImages;  // gem, gold, chest
  Handle<Text> countTxt;
  Handle<Button> getBtn;
  int myId = 0, myType = 0, myParam = 0;
  bool claiming = false;  // its reward is on its way, so a second grant asks for nothing
};
