/*
 * An action starts a tween to a target and sets isstart, which turns repeated actions away. The
 * plain gimmick inherits an empty reset and so stays where it went. The door's reset clears the
 * flag and slides the leaves home, so the next action opens it again.
 */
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
  // A piece on the rival's side stays silent until the player has finished.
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
  // From wherever the leaves are, so that a door pressed again while it still closes opens by as much.
  Slide(leftDoorObj, leftDoorObj->LocalPosition() - Vec3(kDoorOpening, 0, 0));
  // A right leaf caught at x = 2 while closing goes to 7, not 5.
  Slide(rightDoorObj, rightDoorObj->LocalPosition() + Vec3(kDoorOpening, 0, 0));
}

void SwitchDoorGimmick::OnReset() {
  isstart = false;
  // Closed means zero in the door's space, so the leaves must be built around that place.
  Slide(leftDoorObj, Vec3(0));
  Slide(rightDoorObj, Vec3(0));
}

void SwitchDoorGimmick::Slide(Node* leaf, Vec3 place) {
  TweenManager* tweens = TweenManager::GetSharedInstance();
  // Ends a slide still under way, so that opening and closing do not both drive the leaf.
  tweens->PositionEaseStop(leaf);
  tweens->PositionEase(leaf, EaseType::Linear, place, _moveTime, true);
}
