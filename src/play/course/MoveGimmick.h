#pragma once
// A platform that shuttles between two offsets from its starting place, and pauses at each. It stands still outside
// play. In a real-time match its state travels with each shot, so that both sides see the ball meet it alike.

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "play/course/Rhythm.h"

class MoveGimmick : public Component, public Cyclic {
 public:
  Handle<Node> moveTransform;

  void Describe(Fields& fields) override;
  float Round() const override;  // there and back, with both pauses
  float Phase() const override;

  std::string GetPvPMoveData() const;
  void SetPvPMoveData(const std::string& text);  // a damaged text changes nothing

 protected:
  void OnStart() override;
  void OnFixedStep() override;

 private:
  Vec3 Position() const;
  float Pause() const;  // seconds
  void SetPosition(Vec3 position);

  bool IsLocalposition = true;
  Vec3 beginPosition{0}, endPosition{0};
  bool IsDirection = true;  // towards the end
  float Speed = 10;
  float Delay = 1;  // seconds
  float durationDelay = 0;
  bool IsDelay = false;
  Vec3 originPos{0}, targetPosition{0};
};
