#pragma once
// One prize of a lucky-shot reward table: a chest, gold or gems, with how many.

#include <array>

#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"

class Image;
class Text;

class LuckyShotRewardIcon : public Component {
 public:
  void Describe(Fields& fields) override;

  // The kinds are numbered as the server's rewards. A kind that is not a chest, gold or gems leaves the icon as it was.
  void SetInfo(int rewardType, int count, int param);

 private:
  Handle<Image> icon;
  Handle<Text> countLabel;
  std::array<Sprite, 2> sprites;  // gems, gold
};
