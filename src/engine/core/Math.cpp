/*
 * Converts between Euler angles and quaternions, and wraps, blends and steps values. The edge
 * cases are settled in a few helpers, Clamp01, Repeat and Normalized, which the others rely on.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  // The rightmost factor acts first: the turn is about z, then x, then y. ToEuler undoes exactly
  // this order.
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // The third column is the turned z axis, and its horizontal length is the cosine of the x angle.
  // Near zero, y and z can no longer be told apart; z then stays 0 and y takes the whole turn.
  const double level = std::hypot(m[2].x, m[2].z);
  glm::dvec3 radians(std::atan2(-m[2].y, level), 0, 0);
  if (level > 1e-5) {
    radians.y = std::atan2(m[2].x, m[2].z);
    radians.z = std::atan2(m[0].y, m[1].y);
  } else {
    // Pointing straight up or down, y and z turn about the same axis.
    radians.y = std::atan2(-m[0].z, m[0].x);
  }
  Vec3 degrees(glm::degrees(radians));
  for (int axis = 0; axis < 3; ++axis) {
    // Rounding noise around zero must not read as 359.99997.
    degrees[axis] = std::abs(degrees[axis]) < 1e-4f ? 0 : Repeat(degrees[axis], 360);
  }
  return degrees;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return kNoRotation;
  Vec3 right = Normalized(glm::cross(up, forward));
  // `up` is parallel to `forward` or zero, so the cross product gives no direction.
  if (right == Vec3(0)) right = kRight;
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

// NaN fails the comparison and becomes 0.
float Clamp01(float value) { return value > 0 ? std::min(value, 1.f) : 0; }

float Repeat(float value, float length) {
  if (length <= 0) return 0;
  // floor rounds down, so negative values wrap too: -30 with length 360 gives 330.
  const float rest = value - std::floor(value / length) * length;
  // Rounding can make a tiny negative value come out as `length` itself, which has to read as 0.
  return rest >= 0 && rest < length ? rest : 0;
}

// With length 2, a value of 3 gives 2 - |3 - 2| = 1, on its way back.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }

Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }

Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float MoveTowards(float from, float to, float maxStep) {
  // Lands exactly on `to` instead of stepping past it.
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  // A vector too short to have a direction becomes zero, which LookRotation tests for.
  return length > 1e-6f ? vector / length : Vec3(0);
}
