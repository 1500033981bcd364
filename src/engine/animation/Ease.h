#pragma once
// The easing curves, each from about 0 at t = 0 to about 1 at t = 1. Only Linear and Spring clamp t.

enum class Ease {
  // clang-format off
  Linear, Spring,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBounce, OutBounce, OutBounce2, InOutBounce,  // OutBounce2 is flatter, and jumps between its arcs
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  // clang-format on
};

float EaseValue(Ease ease, float t);
