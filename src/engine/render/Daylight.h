#pragma once
// The weather of a scene: its light and haze, and its sky. Of each, the one that was enabled last counts.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// The defaults show a level surface in about the colour that it was given.
struct Lighting {
  Vec3 sunDirection{0.5f, 0.8f, -0.3f};  // towards the sun, in the world
  Color sun{0.40f, 0.34f, 0.22f};
  Color skyFill{0.66f, 0.71f, 0.82f};     // on what faces up
  Color groundFill{0.60f, 0.57f, 0.61f};  // on what faces down
  Color shadow = Color::Hex(0x10304a, 0.34f);
  Color haze = Color::Hex(0xcfeefc, 0);  // the alpha is its strength at `hazeEnd` and beyond
  float hazeStart = 200, hazeEnd = 1500;

  void Describe(Fields& fields);
};

class Daylight final : public Component {
 public:
  Lighting lighting;  // a file sets its fields directly

  void Describe(Fields& fields) override;
  static Lighting Current();  // the defaults when there is none

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// A gradient behind everything, fixed to the horizon.
class Sky final : public Component {
 public:
  Color top = Color::Hex(0x3fa2f7), horizon = Color::Hex(0xcfeefc), bottom = Color::Hex(0x6ec3f5);
  float height = 22;  // degrees from the horizon to where `top` and `bottom` are reached

  void Describe(Fields& fields) override;
  static const Sky* Current();  // or null
  Color ColorTowards(Vec3 direction) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};
