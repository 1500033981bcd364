/*
 * Maps a progress t to an eased one by a switch over Ease. Most families are a single function for
 * the way in, from which Out and InOut derive the other two; Bounce alone starts from its way out,
 * Arcs, and turns that over. Nothing here keeps state, so a result depends only on the curve and
 * t.
 */
#include "engine/animation/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBounceSteepness = 7.5625f, kFlatBounceSteepness = 6.5625f;
// Back dips to about -0.1. InOut halves its curve, so FarBack dips to about -0.2 to show the same
// -0.1.
constexpr float kOvershoot = 1.70158f, kInOutOvershoot = kOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;

// Each family is given by its way in; the way out is that curve turned over.
using Curve = float (*)(float);

float Out(Curve in, float t) { return 1 - in(1 - t); }
// The way in at half size, then the way out at half size, meeting at 0.5. For Quad, t = 0.75 gives
// 1 - 0.25 / 2 = 0.875.
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
// Starts at 2^-10, about 0.001, and not at 0; OutExpo therefore ends at about 0.999.
float Expo(float t) { return std::exp2(10 * (t - 1)); }
// Beyond t = 1 the root would be of a negative number and give NaN.
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
float Back(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }
float FarBack(float t) { return t * t * ((kInOutOvershoot + 1) * t - kInOutOvershoot); }

float Elastic(float t) {
  // The formula gives about -0.0005 at t = 0, so the ends are returned as they are.
  if (t == 0 || t == 1) return t;
  return -Expo(t) * std::sin((t - 1 - kElasticPeriod / 4) * 2 * kPi / kElasticPeriod);
}

float Arcs(float t, float steepness) {
  if (t < 1 / 2.75f) return steepness * Quad(t);
  if (t < 2 / 2.75f) return steepness * Quad(t - 1.5f / 2.75f) + 0.75f;
  if (t < 2.5 / 2.75) return steepness * Quad(t - 2.25f / 2.75f) + 0.9375f;
  return steepness * Quad(t - 2.625f / 2.75f) + 0.984375f;
}

float Bounce(float t) { return 1 - Arcs(1 - t, kBounceSteepness); }

float Spring(float t) {
  return (std::sin(t * kPi * (0.2f + 2.5f * Cubic(t))) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
}

}  // namespace

float EaseValue(Ease ease, float t) {
  using enum Ease;
  switch (ease) {
    case Linear: return std::clamp(t, 0.f, 1.f);
    // Clamped because the power of 1 - t has a fractional exponent, which gives NaN once t passes
    // 1.
    case Spring: return ::Spring(std::clamp(t, 0.f, 1.f));
    case InQuad: return Quad(t);
    case OutQuad: return Out(Quad, t);
    case InOutQuad: return InOut(Quad, t);
    case InCubic: return Cubic(t);
    case OutCubic: return Out(Cubic, t);
    case InOutCubic: return InOut(Cubic, t);
    case InQuart: return Quart(t);
    case OutQuart: return Out(Quart, t);
    case InOutQuart: return InOut(Quart, t);
    case InQuint: return Quint(t);
    case OutQuint: return Out(Quint, t);
    case InOutQuint: return InOut(Quint, t);
    case InSine: return Sine(t);
    case OutSine: return Out(Sine, t);
    case InOutSine: return InOut(Sine, t);
    case InExpo: return Expo(t);
    case OutExpo: return Out(Expo, t);
    case InOutExpo: return InOut(Expo, t);
    case InCirc: return Circ(t);
    case OutCirc: return Out(Circ, t);
    case InOutCirc: return InOut(Circ, t);
    case InBounce: return Bounce(t);
    case OutBounce: return Arcs(t, kBounceSteepness);
    case OutBounce2: return Arcs(t, kFlatBounceSteepness);
    case InOutBounce: return InOut(Bounce, t);
    case InBack: return Back(t);
    case OutBack: return Out(Back, t);
    case InOutBack: return InOut(FarBack, t);
    case InElastic: return Elastic(t);
    case OutElastic: return Out(Elastic, t);
    case InOutElastic: return InOut(Elastic, t);
  }
  return t;
}
