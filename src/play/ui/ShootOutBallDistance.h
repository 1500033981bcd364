#pragma once
// The yards between a shoot-out ball and the target, floating over that ball.

#include "engine/scene/Node.h"

class Text;

class ShootOutBallDistance : public Component {
 public:
  static constexpr float kMetresPerYard = 0.9144f;

  void Describe(Fields& fields) override;

  void Show(bool on) { SetActive(on); }
  void ShowUIUpdate(float yards, const Node* canvas);

 private:
  Handle<Text> DistanceLabel;
  bool isPlayer = false;
};
