#pragma once
// A notice that slides in whenever its node is shown, stays a while, slides out and hides itself.

#include "engine/scene/Fields.h"

class SideToastUI : public Component {
 public:
  enum class Direction { LeftToRight, LeftToLeft, RightToLeft, RightToRight, UpToDown, UpToUp, DownToUp, DownToDown };

  float m_ftime = 3;       // seconds of each slide
  float m_DelayValue = 0;  // seconds between them
  Direction direction = Direction::LeftToRight;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  Vec3 _originPos{0};
};

std::span<const char* const> EnumNames(SideToastUI::Direction);
