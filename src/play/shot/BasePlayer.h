#pragma once
// One golfer: the player's, the computer's or a remote rival's. It poses, launches its ball from the tee, counts its
// strokes, and decides what follows each shot. The poses also work without a match, as in the lobby.

#include <vector>

#include "engine/scene/Component.h"
#include "play/shot/Launch.h"

class Animator;
class Ball;
class GoalChecker;
class GolfBar;
class PlayScoreBoard;
class SlingShotInput;
class StageZone;
class SwitchGimmick;

class BasePlayer : public Component {
 public:
  static constexpr float AddPower = 100;  // of a power shot

  Handle<Animator> _animator;
  Handle<GolfBar> golfsticks;           // the first one below the golfer; its node is the club holder
  Handle<Node> otherParts, standParts;  // shown in the joy pose and in the stand pose; optional

  // Given by the director.
  bool IsPlayer = false;
  int MaxLife = 0;
  Handle<Ball> _ballscript;
  Handle<StageZone> stageZones;
  Handle<GoalChecker> goalChecker;
  Handle<PlayScoreBoard> _scoreBoard;

  // The hole so far.
  int ShotCount = 0;
  bool IsShot = false;         // a shot is in flight
  bool IsBallClear = false;    // holed
  bool IsAIBallClear = false;  // a remote rival's ball was holed as this side saw it
  float FinalShotAngle = 0, FinalPower = 0;
  ShotData prevShotData;
  Handle<SwitchGimmick> switchGimmick;  // the last one that its ball pressed

  // Items, each good for one shot.
  bool IsMediation = false, IsPowerShot = false, IsLongLine = false, IsFocus = false, IsMagnetic = false;
  bool IsSuperBall = false;
  int SuperBallCount = 0;  // extra balls still to launch
  std::vector<Handle<Ball>> SuperballList;

  void Describe(Fields& fields) override;

  // Poses.
  void ShotPlayer();
  void ReadyPlayer();  // also puts the ball back on its tee
  void WavePlayer();
  void IdlePlayer(bool isTrigger);
  void StandPlayer(bool isRo);
  void JoyPlayer(bool isgolfbar);
  void DefeatPlayer(bool isgolfbar);
  void SetGolfStick(int index);

  // Shots. However many balls a shot has, it ends once: when one is holed, or else when the last one stops.
  void AngleCalculation(SlingShotInput* sling);
  void BallShot(SlingShotInput* sling, float power, bool isPrevShot);
  void AIBallShot(Vec3 angle, float power);
  void OnBallDeath();
  virtual void BallMoveEnd(bool isclear);
  void PvPBallMoveEnd(bool isclear, Vec3 ballpos);  // a remote rival's own report, which overrules ours

  // Items and resets.
  void OnShotCharge();
  bool IsReShotPossible() const { return ShotCount != 0; }
  void OnMagnetic(int type);
  void OffMagnetic();
  void SuperBallReset();
  void Reset();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void TeeUp();  // the ready pose, with the rubble cleared from the tee and the cup
  void PopUpSwitch();

 private:
  void FacePose(const char* state, bool isgolfbar);
  void StartSuperShot(Vec3 angle, float power);
  Routine SuperShot(Vec3 angle, float power);
  void ShowStrokes();
  int MatchStrokes() const;
  void HoleOut();
  void Miss();
  void RunOutOfLives();
  void ReleaseCamera();
  void OfferSurrender();

  enum class SuperShotState { None, Launching, Launched };
  SuperShotState superShot = SuperShotState::None;
  RoutineId superShotRoutine = RoutineId::None;
};
