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
  if (rotateDirection >= 0 && rotateDirection < 3) euler[(rotateDirection + 1) % 3] = degrees;
  return euler;
}

void MoveObjects::Describe(Fields& fields) {
  fields.FIELD(widthdistance).FIELD(StartDirection).FIELD(MoveSpeed).FIELD(Radius).FIELD(type);
  fields.FIELD(isRigidbody).FIELD(isLocalPosition);
}

void MoveObjects::OnStart() {
  const Vec3 middle = IsLocal() ? node->LocalPosition() : node->Position();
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

void MoveObjects::Advance() {
  const Vec3 from = IsLocal() ? node->LocalPosition() : node->Position();
  const Vec3 target = isLeftRight ? Minwidthpos : Maxwidthpos;
  if (glm::distance(from, target) < Radius / 2) isLeftRight = !isLeftRight;
  const Vec3 next = MoveTowards(from, target, Clock::Delta() * MoveSpeed);
  IsLocal() ? node->SetLocalPosition(next) : node->SetPosition(next);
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
  if (!std::exchange(fromOwnPlace, false)) return;
  WayPoint_Start += node->Position();
  WayPoint_End += node->Position();
}

void BaseObstacle::OnFrame() {
  if (moveType == MoveType::Move) return Travel();
  if (moveType != MoveType::Rotation || rotateDirection < 0 || rotateDirection > 2) return;
  if (IsPingPong) return Swing();
  if (IsRotate) Turn();
}

void BaseObstacle::Travel() {
  const Vec3 target = isMoveDirection ? WayPoint_End : WayPoint_Start;
  node->SetPosition(MoveTowards(node->Position(), target, Clock::Delta() * fMoveSpeed));
  if (glm::distance(node->Position(), target) < kArrival) isMoveDirection = !isMoveDirection;
}

void BaseObstacle::Swing() {
  Vec3 euler{0};
  euler[rotateDirection] =
      _originRotation[rotateDirection] - PingPong(static_cast<float>(Clock::SceneTime()) * RotateSpeed, RotateAngle);
  node->SetLocalEuler(euler);
}

void BaseObstacle::Turn() {
  x += Clock::Delta() * (IsRotationDirection ? RotateSpeed : -RotateSpeed);
  node->SetEuler(SpinEuler(rotateDirection, x));
}
