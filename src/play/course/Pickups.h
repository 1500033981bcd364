#pragma once
// What floats over a hole until the first ball touches it. The effect that each one leaves outlives it.

#include "engine/physics/Contact.h"

class Ball;

class Pickup : public Component, public ContactListener {
 public:
  void OnTriggerEnter(const Contact& contact) override;

 protected:
  virtual void OnTaken(Ball& ball) = 0;

  Handle<Node> effect;

 private:
  bool taken = false;  // two balls can arrive in one step
};

// Counts for the player's reward.
class Coin : public Pickup {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnFrame() override;
  void OnTaken(Ball& ball) override;

 private:
  float Speed = 10;
  int rotateDirection = 0;  // see SpinEuler
  float x = 0;
};

// Stops the ball dead, so that it drops from there.
class BallonItem : public Pickup {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnTaken(Ball& ball) override;
};

// Only for show, like the ring below.
class MagneticItem : public Pickup {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnTaken(Ball& ball) override;
};

class SuperballGimmick : public Pickup {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnFrame() override;
  void OnTaken(Ball& ball) override;

 private:
  Handle<Node> _ringTrasform, _idleFx;
  float RotateSpeed = 90;  // degrees per second
  float ringrotval = 0;
};
