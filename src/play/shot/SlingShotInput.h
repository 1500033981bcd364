#pragma once
// The player's side of a shot: the pull sets power and aim, the release opens the accuracy gauge, and the tap that
// stops the gauge swings the golfer. It is enabled while the player may shoot. Its node's forward axis is the aim.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "play/ui/UIManager.h"

class BasePlayer;
class Line;

class SlingShotInput : public Component {
 public:
  // Canvas units from the sling's centre.
  static constexpr float kGrabRadius = 130, kSlack = 80, kPullPerLevel = 60;

  Handle<BasePlayer> _controllPlayer;
  int devControllerType = 0;  // any other value switches aiming off

  bool isTouch = false;      // a drag is in progress
  bool isFireReady = false;  // and it is a valid shot
  bool IsStep = false;       // the gauge is sweeping
  float power = 0;           // the pull's level, from 1
  float Power = 0;           // and the shot's power for it

  void Describe(Fields& fields) override;

  void TouchDown();
  void ReShotPlayer();
  void Reset();
  void ArrowReset();
  bool SlingEnd(float level);             // whether the gauge will open
  float AimAngle() const { return aim; }  // Euler x: 270 is straight up, 360 flat

  static Color ColorOfLevel(int level);
  // Down and to the left of the centre, up to straight down: the launch then rises forwards.
  static bool IsReadyWay(Vec2 pull);
  // What a pull that cannot shoot lacks: the way, once it is longer than the slack, else the length.
  static UIManager::PullHint HintFor(Vec2 pull, bool fireReady);

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void SlingUpdate();
  float Aim();
  void Release();
  void AccStepUpdate();
  void Fire(bool isPrevShot);
  void LevelLabelUpdate(float level);
  void SetLineColor(int level);
  void ShowDrag(bool show);
  UIManager::PullHint MissedHint() const { return HintFor(pull, isFireReady); }
  Routine DelayAcc();
  Routine DelayShot(bool isPrevShot);

  Handle<Line> _lineRenderer, arrows;
  Vec2 beginTouchPosition{0};
  Vec2 pull{0};  // from the centre to the finger
  float aim = 0;
  bool releasing = false;  // between the release and the gauge
  Color origincolor, chcolor;
  float changeValue = 0;  // seconds left of the line's fade
};
