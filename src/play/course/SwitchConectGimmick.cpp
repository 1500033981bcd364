#include "play/course/SwitchConectGimmick.h"

#include "engine/scene/Fields.h"
#include "foundation/GameSoundController.h"
#include "foundation/TweenManager.h"
#include "play/course/Sides.h"
#include "play/shot/MatchState.h"

REGISTER_COMPONENT(SwitchConectGimmick);
REGISTER_COMPONENT(SwitchDoorGimmick);

namespace {

constexpr float kDoorOpening = 5;  // of each leaf

void Rumble(const Node& piece) {
  if (!IsOnRivalSide(piece) || MatchState::IsPlayerFinished()) GameSoundController::PlayEffect("door");
}

}  // namespace

std::span<const char* const> EnumNames(SwitchConectGimmick::SwitchGimmickType) {
  static constexpr const char* kNames[] = {"Move", "Rotation"};
  return kNames;
}

void SwitchConectGimmick::Describe(Fields& fields) {
  fields.FIELD(_type).FIELD(_targetPoition).FIELD(_targetRotation).FIELD(_moveTime);
}

void SwitchConectGimmick::OnAction() {
  if (std::exchange(isstart, true)) return;
  Rumble(*node);
  TweenManager* tweens = TweenManager::GetSharedInstance();
  if (_type == SwitchGimmickType::Move) {
    tweens->PositionEase(node, EaseType::Linear, _targetPoition, _moveTime, true);
  } else {
    tweens->RotationEase(node, EaseType::Linear, FromEuler(_targetRotation), _moveTime, false);
  }
}

void SwitchDoorGimmick::Describe(Fields& fields) { fields.FIELD(leftDoorObj).FIELD(rightDoorObj).FIELD(_moveTime); }

void SwitchDoorGimmick::OnAction() {
  if (std::exchange(isstart, true)) return;
  Rumble(*node);
  SlideTo(kDoorOpening);
}

void SwitchDoorGimmick::OnReset() {
  isstart = false;
  SlideTo(0);
}

void SwitchDoorGimmick::SlideTo(float opening) {
  TweenManager* tweens = TweenManager::GetSharedInstance();
  tweens->PositionEase(leftDoorObj, EaseType::Linear, {-opening, 0, 0}, _moveTime, true);
  tweens->PositionEase(rightDoorObj, EaseType::Linear, {opening, 0, 0}, _moveTime, true);
}
