#pragma once
// Moves the match's camera: the flight into a hole, the view behind the player, and following a ball.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Camera;

class CameraController : public Component {
 public:
  static constexpr Vec3 kPlayRotation{19, -37, 0};

  static inline Handle<CameraController> Instance;

  Handle<Camera> _camera;
  Vec3 _originPos{68, 38.6f, -63.93f};  // from the player's golfer
  bool IsFollow = false, IsZoom = false;
  Handle<Node> _target;

  void Describe(Fields& fields) override;

  void StartCamera();  // ends in the display's StageReady
  void CameraFollow(Node* target);
  void RivalCameraIn(Node* target);
  void PlayerZoom();
  void RivalZoom();
  void OriginSetting();
  void PlayerClearZone();
  void SuperBallCamera();
  void MagneticZoomCamera();
  void SetBonusStageColor();
  void CameraShake();
  void DelayFollow(float seconds);

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  void MoveTo(Vec3 position, Vec3 euler, float seconds, Action arrived = {});
  Routine VisitCup();
  Routine Shake(float amount, float seconds);

  Vec3 _distance{0};  // from what it follows
  float _movespeed = 5;
  float _playerClearY = 7;
  Handle<Node> _drawPos;
  bool IsFollowCamera = false;  // follows looking straight along the hole
  Color _bonusStageColor;
  Vec3 _firstPos{0};
  Quat _followrotation = kNoRotation;
  bool isSuperballFollower = false;
};
