#pragma once
// A golfer's ball. It flies in the hole's vertical plane, and tells its golfer when it has come to rest or fallen out.

#include "engine/core/Signal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "play/Common.h"

class BasePlayer;

class Ball : public Component, public ContactListener {
 public:
  static constexpr float kOutOfBoundsY = -70;

  Handle<Body> rigidBody;
  Handle<BasePlayer> basePlayer;
  Vec3 _resetPosition{0, 1, 0};  // its tee
  bool IsPlayerBall = false;
  bool IsSuperBall = false;  // an extra ball of the super-ball item
  bool IsBallonIgnore = false, IsWindIgnore = false;
  bool isFire = false;       // launched, and not yet back on the tee
  bool IsBallDeath = false;  // its shot is over

  Signal<Common::GimmickType> setOff;

  void Describe(Fields& fields) override;

  void Ready();
  void Shot(Vec3 euler, float force);
  void BallReset();  // back to the tee, held
  void BallStop();   // held where it is
  void FreezeChange(bool isFreezeNone);
  void SetMaterial(MaterialRef material);
  void ShowSuperBallFX();
  void ClearTrail();
  float RigidbodyMag() const { return rigidBody->Speed(); }

  // For course pieces.
  static Ball* Of(const Contact& contact);                  // null when the other side is no ball
  void SetOff(Common::GimmickType piece);                   // moves the computer rival's plan on
  void PlaySound(const char* key, float volume = 1) const;  // the rival's ball is silent until the player is done

  void OnCollisionEnter(const Contact& contact) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  bool IsOnFloor() const;
  bool WantsZoom() const;
  Routine ConfirmRest();
  void Hold();
  void Die();

  LayerMask _floorLayerMask;
  Handle<Node> _fxShotObject, _fxSuperShotObject;
  bool isEndCheck = false;
  RoutineId restCheck = RoutineId::None;
};
