#pragma once
// A piece of a reward: it bursts out from where it was made, then flies to a counter and is gone.

#include "engine/scene/Fields.h"

class RandomGemEffect : public Component {
 public:
  float angle = 6.2f;        // radians; the burst's direction lies between 0 and this
  Vec2 moveradius{40, 300};  // its least and greatest length
  Vec3 beginPosition{0}, WayPoint_End{0};
  bool isDisable = false;  // hide at the end, instead of being destroyed

  void Describe(Fields& fields) override;

  void Show(Vec3 targetpos);   // both legs; targets are world positions
  void ShowReady();            // the burst
  void TargetGo(Vec3 target);  // the flight
  void GemEnd();

 protected:
  void OnCreate() override;

 private:
  void Burst(Action then);
};
