#pragma once
// The match director of the play scene: it owns the mode, the state, the holes, the golfers, the totals and the clock.
// Both golfers play each hole at the same time, each on its own side. The source is split by what it does: set-up
// (GameManager.cpp), Course, Golfers, Clock, Holes, Result, ShootOut, LuckyShot and Items. See docs/match.md.

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/GameType.h"
#include "data/Reply.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/Dates.h"
#include "net/api/Callback.h"
#include "play/Common.h"
#include "play/director/MatchRules.h"

class Ball;
class BasePlayer;
class ShootOutStage;
class SlingShotInput;
class Stage;
class TourContinuePanel;
struct LuckyShotData;
struct StageNameData;
struct WorldShipStageData;
struct ZoningData;

class GameManager : public Component {
 public:
  using GameType = OV::Data::GameType;
  enum class GameState { Ready, Play, Result, ZoneLoading, Pause };
  enum class Vibration { Light, Midium, Heavy };
  // The values of IsSurrend.
  static constexpr unsigned kNoSurrender = 0, kSurrenderDeclined = 1, kPlayerSurrendered = 2, kRivalSurrendered = 4;

  static inline Handle<GameManager> Instance;

  // Set by the scene.
  bool isDebug = false;      // play the developers' stage table
  bool isShootTest = false;  // begin with the shoot-out
  int TutorialType = 0;
  Handle<Ball> _playerBall, _rivalBall;
  Handle<Node> playerStartPosition, rivalStartPosition;
  Handle<Node> playerBallCupPosition, rivalBallCupPosition;  // the tee marks
  Handle<SlingShotInput> _ssi;
  Handle<Node> _fxClearObject, FX_characterChange;
  Handle<TourContinuePanel> tourContinuePanel;

  // The mode.
  GameType _GameType = GameType::Pve;
  bool IsPvP = false;             // cleared when the computer takes the rival's side
  bool IsWorldShipStage = false;  // tour or championship
  bool IsTutorial = false;
  bool IsVibration = true;
  int StageNumber = 0;
  int _powerMaxLevel = 6;

  // The course.
  std::vector<Handle<Node>> bgObject;  // the four holes of a chapter or real-time match
  Handle<Stage> _Stage;
  Handle<ShootOutStage> shootOutStage;
  Handle<Node> _zoningBGObj;
  std::shared_ptr<const StageNameData> _stageData;
  std::shared_ptr<const WorldShipStageData> _worldShipData;
  std::shared_ptr<const LuckyShotData> _luckyShotData;
  std::shared_ptr<const ZoningData> _zoningData;
  int CurrentRoundIndex = 0;    // the hole of a chapter or real-time match, from 0
  int worldShipStageIndex = 0;  // the hole of a tour or the championship, from 0
  int StageMAX = 18;
  bool IsWindStage = false;
  WindData windData;

  // The golfers. There is no rival in the tour, the championship and the lucky shot.
  Handle<BasePlayer> _player, _rivalplayer;
  std::array<Handle<BasePlayer>, 4> _playerDeckList, _rivalDeckList;

  // The state of play.
  GameState _GameStats = GameState::Ready;
  bool isPlayerFinish = false, isRivalFinish = false;
  float _GameTime = 60;                                   // the hole's limit, in seconds
  float _TimeLimitDuration = 0;                           // and how much of it is gone
  double worldPlayTime = 0;                               // seconds, over the whole championship
  bool IsTimeOut = false;                                 // the host has called time
  int playerTotalShotCount = 0, rivalTotalShotCount = 0;  // over the finished holes
  bool IsFirstGoal = false;
  int playerFirstGoalCount = 0, playerGoalCount = 0;
  int CurrentCoinCount = 0, AddCoinCount = 0;
  unsigned IsSurrend = kNoSurrender;

  bool IsShootOut = false;  // always, in the lucky shot
  bool IsPvPShootOutReady = false;
  float playershootoutDistance = 0, rivalshootoutDistance = 0;

  bool IsLuckyShotClear = false, IsLuckyShotFree = false;
  int LuckyShotClearType = 0;  // the last ball's zone, or 0
  int LuckyShotCount = 0;      // balls left

  void Describe(Fields& fields) override;

  // A hole's opening, and what a shot asks for.
  void GameReady();
  void GameStart();
  void CameraFollow(bool isSuperBall, bool isPlayer);
  void CameraRivalFollow();
  void PlayVibration(Vibration strength);
  void AndroidVibration(int milliseconds);

  // The golfers.
  void PlayerChange();
  void WorldPlayerChange();
  void PvPRivalChange();
  void SkinPlayerChange();
  void SkinGolfStickChange();

  // A hole's end.
  void ZonePlayEnd(Common::GameClearType clearType, bool isPlayer);
  void ZoneMove();
  void TimeOut();
  void OnRivalStageReady();
  void GameReplay();
  void TutorialSkip();
  void LeaveRound();  // a tour or championship round, from its pause

  // The match's end.
  void GameResult();
  void ShootOutEnd(bool isPlayer);
  void PvPShootOutMapReady(const OV::Data::Reply& message);
  int IsSurrendChecked() const;  // who can no longer win: 1 the player, 2 the computer rival, -1 neither
  void GameSurrend();
  void TellSurrender();  // the surrender offer tells the remote rival at once, with the totals that it ends on
  void AIChange();
  void OnSurrend(std::optional<MatchRules::Totals> heard = {});  // with the remote rival's totals, as it told them
  void GamePlayerLost();
  void ShowClearFX();
  void Abandon(const std::string& message);  // the match cannot go on: says so, and leaves through the boot scene

  // The lucky shot.
  void LuckShotPlay();
  void LuckyShotRePlay();
  void ErrorMessage();

  // Wind and items.
  void WindSetting();
  void SetWind();
  void PvPWindSetting(Vec3 direction, unsigned power);
  bool OnChargeLife();
  void OnMediation();
  void OnBallonIgnore();
  void OnBallRush();
  void OnPowerShot();
  void OnLongLineShot();
  void OnFocus();
  void OnRemote();
  void OnMagneticPlayer(int type);
  void OnReciveRemote();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFixedStep() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

 private:
  // Set-up.
  void DecodeMode();
  bool SetUpTour();
  bool SetUpMatch();
  bool InitLuckyShotStage();
  void AnnounceHole();

  // The course.
  bool InitStageAI();
  bool InitStagePvP();
  bool InitWorldShip();
  void MakeHoles(const std::vector<std::string>& names);
  void ZoningInit();
  void Dress(Node& hole) const;
  void MakeLandscape();
  int ZoningIndex() const;

  // The golfers.
  void PlayerSetting();
  void PlayerReset();
  void PlacePlayer(int slot, int lives, int labelNumber);
  void PlaceRival(int slot);
  void PlaceOnMap();
  void PlaceNameLabels();
  void ShowDeckControls();

  // The clock.
  void NormalGameUpdate();
  void WorldChampionShipUpdate();

  // Between holes.
  bool IsLastHole() const;
  void LeavePlay();
  void ShowScoreBoard();
  void DrawCurtain();
  Routine ChangeHole();
  Routine ScoreFailedHole();
  Routine ZoneLoading();
  Routine TimeOutZoneLoading();
  Routine WorldZoneLoading();
  void ReportHole();
  Routine SendHoleReports();
  Routine SendLeftHoleReports();
  Routine PlayerFail(bool rivalFinished);
  Routine PlayerFailStep();
  Routine RivalFail(bool playerFinished);
  void ContinueTourHole();
  void ClearHoleDisplay();
  void OpenHole();
  void StageLevelReset();
  void WorldLevelReset();

  // The match's end.
  void CutMatchShort();
  MatchRules::Totals ShownTotals() const;
  void ShowTotals(MatchRules::Totals totals);
  void ShowEarlyEndTotals();
  Routine DelayClearStep();
  Routine DelayGameLostStep();
  Routine ShootOutReady();
  Routine ShootOutTimeOutZoneLoading();
  std::string ShootOutMapInit();
  void MakeMap(const std::string& name);

  // The lucky shot.
  void ResultCheck(float distance);
  void OnLuckyBattleEnd(int errorCode, const std::string& data);
  Routine LuckyShotClearStep(bool isClear, int zone);

  // A tour's or the championship's hole as it is reported to the server.
  struct HoleReport {
    int hole = 0, strokes = 0, slot = 0, coins = 0, milliseconds = 0;
    bool isBehind = false;  // the round has gone on without its answer
  };
  void SendHoleReport(const HoleReport& report, OV::Http::HttpResponseCallback answered) const;

  std::string mapName;                 // of shootOutStage
  bool worldzoneWait = false;          // the hole's report has been answered, or is left to be sent in the background
  std::deque<HoleReport> holeReports;  // not yet answered, oldest first
  bool isReporting = false;
  bool isLeaving = false;           // the round, from its pause
  bool isOpeningHole = true;        // from a hole's reset until its GO
  MatchRules::Totals openedTotals;  // at the GO of the hole in play, which both screens had reached
  std::optional<MatchRules::Totals> toldTotals, heardTotals;  // of a surrender in a real-time match
  std::optional<DateTime> pauseTime;
  std::optional<double> lastVibration;  // real seconds
};
