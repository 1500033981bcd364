#pragma once
// A golfer's skill or a roulette prize, waiting to be used.

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"

class Button;
class Image;
class ItemUsePopup;
class Text;

class ItemButton : public Component {
 public:
  // The numbers are the server's skill ids.
  enum class Type {
    // clang-format off
    SuperBall = 1, SuperBall3, Magnetic, BigMagnetic, Meditation, BallonIgnore, BallRush, BallCharge, ReBallShot,
    PowerShot, LogLine, FocusShot, Remote,
    // clang-format on
  };

  static Sprite IconOf(Type type);
  static std::string NameOf(Type type);
  static std::string DescriptionOf(Type type);

  Handle<Button> button;  // optional
  Type itemType = Type::SuperBall;
  bool isReward = false;  // it holds a roulette prize
  bool IsUse = false;     // and that has been spent

  void Describe(Fields& fields) override;

  void Setting(Type type);
  void OnClick();
  void PlusCount();

 private:
  Handle<Image> image;
  Handle<Text> countLabel;
  Handle<ItemUsePopup> itemUsePopup;
  int count = 0;
};
