/*
 * MoveObjects shuttles between two ends that OnStart places around its node, and BaseObstacle
 * travels, swings or turns as its fields select. Round gives the seconds of one full cycle, or 0
 * where there is none. Phase works out the time into that cycle from the current position, angle
 * or scene clock, so no separate timer has to be kept in step.
 */
#include "play/course/Movers.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(MoveObjects);
REGISTER_COMPONENT(BaseObstacle);

namespace {

constexpr float kArrival = 0.1f;  // units from a way point

}  // namespace

Vec3 SpinEuler(int rotateDirection, float degrees) {
  Vec3 euler{0};
  // Directions 0, 1 and 2 become the indices 1, 2 and 0, so direction 2 with 90 degrees gives {90,
  // 0, 0}. Any other direction gives no rotation.
  if (rotateDirection >= 0 && rotateDirection < 3) euler[(rotateDirection + 1) % 3] = degrees;
  return euler;
}

void MoveObjects::Describe(Fields& fields) {
  fields.FIELD(widthdistance).FIELD(StartDirection).FIELD(MoveSpeed).FIELD(Radius).FIELD(type);
  fields.FIELD(isRigidbody).FIELD(isLocalPosition);
}

void MoveObjects::OnStart() {
  const Vec3 middle = Place();
  const Vec3 axis = type == 2 ? kForward : type == 1 ? kRight : kUp;
  Maxwidthpos = middle + axis * widthdistance;
  Minwidthpos = middle - axis * widthdistance;
  isLeftRight = StartDirection != 1;
}

void MoveObjects::OnFixedStep() {
  if (isRigidbody) Advance();
}

void MoveObjects::OnFrame() {
  if (!isRigidbody) Advance();
}

// A piece moved by the physics steps is placed in the world even when isLocalPosition is set.
Vec3 MoveObjects::Place() const { return IsLocal() ? node->LocalPosition() : node->Position(); }

void MoveObjects::Advance() {
  const Vec3 from = Place();
  const Vec3 target = isLeftRight ? Minwidthpos : Maxwidthpos;
  // Judged before the move, while the target below is still the old one: this step finishes the
  // approach, and the next call heads back.
  if (glm::distance(from, target) < Radius / 2) isLeftRight = !isLeftRight;
  const Vec3 next = MoveTowards(from, target, Clock::Delta() * MoveSpeed);
  IsLocal() ? node->SetLocalPosition(next) : node->SetPosition(next);
}

// Out to the first end, across to the other, and back to the middle. Moved by the physics steps, it stands still for
// one at each end, where it turns.
float MoveObjects::Round() const {
  // Half the travel at 0.7 and a speed of 2 give 1.4 seconds, plus a physics step at each end for
  // a piece moved by those steps.
  return MoveSpeed > 0 && widthdistance > 0 ? 4 * widthdistance / MoveSpeed + 2 * Turning() : 0;
}

float MoveObjects::Turning() const { return isRigidbody ? Clock::kFixedStep : 0; }

float MoveObjects::Phase() const {
  if (Round() <= 0) return 0;
  const Vec3 middle = (Maxwidthpos + Minwidthpos) / 2.f;
  const float first = StartDirection == 1 ? 1 : -1;  // along the axis, towards the end it starts for
  // The distance from the middle, positive on the side of the end it starts for and negative on
  // the other.
  const float out = first * glm::dot(Place() - middle, Normalized(Maxwidthpos - Minwidthpos));
  // True while it heads for its first end: on the positive side that is the start of the round, on
  // the negative side its last quarter. With 0.7 and a speed of 2, moved by frames, 0.35 gives
  // 0.175 seconds and -0.35 gives 1.225 of 1.4.
  if (isLeftRight == (first < 0)) {
    return out >= 0 ? out / MoveSpeed : Repeat((4 * widthdistance + out) / MoveSpeed + 2 * Turning(), Round());
  }
  return (2 * widthdistance - out) / MoveSpeed + Turning();
}

std::span<const char* const> EnumNames(BaseObstacle::MoveType) {
  static constexpr const char* kNames[] = {"Default", "Move", "Rotation"};
  return kNames;
}

void BaseObstacle::Describe(Fields& fields) {
  fields.FIELD(moveType).FIELD(IsPingPong).FIELD(IsRotate).FIELD(RotateAngle).FIELD(RotateSpeed);
  fields.FIELD(rotateDirection).FIELD(IsRotationDirection).FIELD(x);
  fields.FIELD(WayPoint_Start).FIELD(WayPoint_End).FIELD(fromOwnPlace).FIELD(fMoveSpeed).FIELD(isMoveDirection);
}

void BaseObstacle::OnStart() {
  _originRotation = node->LocalEuler();
  // The exchange clears the flag, so the node's place is added to the offsets only once.
  if (!std::exchange(fromOwnPlace, false)) return;
  WayPoint_Start += node->Position();
  WayPoint_End += node->Position();
}

void BaseObstacle::OnFrame() {
  if (moveType == MoveType::Move) return Travel();
  if (Swings()) return Swing();
  if (Turns()) Turn();
}

bool BaseObstacle::Swings() const {
  return moveType == MoveType::Rotation && rotateDirection >= 0 && rotateDirection <= 2 && IsPingPong;
}

bool BaseObstacle::Turns() const {
  return moveType == MoveType::Rotation && rotateDirection >= 0 && rotateDirection <= 2 && !IsPingPong && IsRotate;
}

float BaseObstacle::Round() const {
  if (moveType == MoveType::Move)
    return fMoveSpeed > 0 ? 2 * glm::distance(WayPoint_Start, WayPoint_End) / fMoveSpeed : 0;
  // A swing of 30 degrees at 50 a second takes 1.2 seconds there and back; a full turn at that
  // speed takes 7.2.
  if (Swings()) return RotateSpeed > 0 && RotateAngle > 0 ? 2 * RotateAngle / RotateSpeed : 0;
  return Turns() && RotateSpeed != 0 ? 360 / std::abs(RotateSpeed) : 0;
}

// A swing goes by the scene's clock and a turn by the angle turned; a journey between two points by where it is.
float BaseObstacle::Phase() const {
  const float round = Round();
  if (round <= 0) return 0;
  if (Swings()) return Repeat(static_cast<float>(Clock::SceneTime()), round);
  // Turning backwards, x falls and the divisor is negative too, so time still counts up: -100 over
  // -50 is 2 seconds.
  if (Turns()) return Repeat(x / (IsRotationDirection ? RotateSpeed : -RotateSpeed), round);
  // On the way back the whole first leg counts as done: with points 10 apart and 4 already covered
  // from the end, the way is 14.
  const float way = isMoveDirection
                        ? glm::distance(WayPoint_Start, node->Position())
                        : glm::distance(WayPoint_Start, WayPoint_End) + glm::distance(WayPoint_End, node->Position());
  return Repeat(way / fMoveSpeed, round);
}

void BaseObstacle::Travel() {
  const Vec3 target = isMoveDirection ? WayPoint_End : WayPoint_Start;
  node->SetPosition(MoveTowards(node->Position(), target, Clock::Delta() * fMoveSpeed));
  if (glm::distance(node->Position(), target) < kArrival) isMoveDirection = !isMoveDirection;
}

void BaseObstacle::Swing() {
  Vec3 euler{0};
  // The swing goes to one side only, from the starting angle down by RotateAngle and back.
  euler[rotateDirection] =
      _originRotation[rotateDirection] - PingPong(static_cast<float>(Clock::SceneTime()) * RotateSpeed, RotateAngle);
  node->SetLocalEuler(euler);
}

void BaseObstacle::Turn() {
  // The sum is set as the whole world rotation, so the piece's starting rotation plays no part; an
  // x from the file sets the first angle.
  x += Clock::Delta() * (IsRotationDirection ? RotateSpeed : -RotateSpeed);
  node->SetEuler(SpinEuler(rotateDirection, x));
}
