#pragma once
// The wind's arrow and strength: under the top bar, and again as an alert at the swing.

#include <array>

#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"

class Image;
class Text;

class WindUI : public Component {
 public:
  void Describe(Fields& fields) override;

  void Set(Vec3 direction, float power);  // the zero direction is a calm
  void ShotSet(Vec3 direction);

 private:
  void Point(Vec3 direction);

  Handle<Image> iconimage;
  Handle<Text> windPowerLabel;
  std::array<Sprite, 2> sprites;  // calm, arrow
};
