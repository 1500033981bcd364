// How a golfer's hole ends, and the way from one hole to the next.
#include "data/MatchResults.h"
#include "data/Spin.h"
#include "net/api/Championship.h"
#include "net/api/Tour.h"
#include "play/director/Director.h"
#include "play/ui/GameScoreBoard.h"
#include "play/ui/PlayChestPopup.h"
#include "play/ui/TourContinuePanel.h"

using namespace Director;

namespace {

constexpr float kHoleEndPause = 1;  // seconds
constexpr int kHoleRoulette = 1;
constexpr int kMostReportTries = 10;
constexpr float kReportRetrySeconds = 2;

void ChargeAllLives(BasePlayer& golfer) {
  golfer.ShotCount = golfer.MaxLife;
  golfer.DefeatPlayer(false);
}

void ShowFailedHole(BasePlayer& golfer, int totalBefore) {
  ChargeAllLives(golfer);
  golfer._scoreBoard->SetScore(totalBefore + golfer.ShotCount);
  golfer._scoreBoard->ShowDone(true);
}

}  // namespace

void GameManager::ZonePlayEnd(Common::GameClearType clearType, bool isPlayer) {
  if (_GameStats == GameState::Result || std::exchange(isPlayer ? isPlayerFinish : isRivalFinish, true)) return;
  // The tutorial's skip leaves a hole that is still being played; left standing, it would give the next one away.
  if (isPlayer) Hud().ShowTutorialSkip(false);

  if (clearType == Common::GameClearType::Fail) {
    if (isPlayer) Hud().ShowMyUsedBallFinish(true);
    Start(isPlayer ? PlayerFail(isRivalFinish) : RivalFail(isPlayerFinish));
  } else if (clearType == Common::GameClearType::Clear) {
    if (!isPlayer) return Hud().RivalHoleEnd();
    ++playerGoalCount;
    if (!isRivalFinish) {
      IsFirstGoal = true;
      ++playerFirstGoalCount;
    }
    Hud().PlayerHoleEnd(playerTotalShotCount, _player->ShotCount);
  }
}

void GameManager::GameReplay() {
  if (!_player->IsShot) return;
  _player->SuperBallReset();
  _player->BallMoveEnd(false);
}

void GameManager::TutorialSkip() {
  if (_GameStats != GameState::Play || isPlayerFinish) return;
  // The rival may still be lining up a stroke: struck now, on a hole already left, it would count in its total.
  Rival().PlayerShotStop();
  ZoneMove();
  _player->WavePlayer();
  Hud().ShowTutorialSkip(false);
  Hud().SlingReady(false);
  // The hole is left: nothing of its guides may stay over the board and the next hole's flight.
  Hud().ShowHandGuide(false);
  Hud().ShowTutoTextGuide(false);
}

void GameManager::ZoneMove() {
  _ssi->Reset();
  LeavePlay();
  Hud().ShowRivalFinish(false);
  Start(IsWorldShipStage ? WorldZoneLoading() : ZoneLoading());
}

bool GameManager::IsLastHole() const {
  return IsWorldShipStage ? worldShipStageIndex >= StageMAX - 1 : CurrentRoundIndex >= std::ssize(bgObject) - 1;
}

void GameManager::LeavePlay() {
  _GameStats = GameState::ZoneLoading;
  View().PlayerZoom();
  View().OriginSetting();
  Hud().ShowTimer(false);
  Hud().ShowReplayBTN(false);
}

void GameManager::ShowScoreBoard() {
  Hud()._GameScoreBoard->SetScore(playerTotalShotCount + _player->ShotCount,
                                  rivalTotalShotCount + _rivalplayer->ShotCount);
  Hud()._GameScoreBoard->Show();
}

void GameManager::DrawCurtain() {
  _player->ReadyPlayer();
  if (_rivalplayer) _rivalplayer->ReadyPlayer();
  Hud().ShowLoadingUI(true);
  HideWind();
  Hud().ShowTimeLabel(false);
  _TimeLimitDuration = 0;
  isPlayerFinish = isRivalFinish = false;
}

Routine GameManager::ChangeHole() {
  DrawCurtain();
  co_await Seconds(kCurtainSeconds);
  StageLevelReset();
}

Routine GameManager::ZoneLoading() {
  co_await Seconds(kHoleEndPause);
  Hud().ShowTopBar(false);
  if (IsLastHole()) co_return GameResult();
  ShowScoreBoard();
  co_await Seconds(kScoreBoardSeconds);
  co_await ChangeHole();
  NetworkManager::Instance()->NextHole(CurrentRoundIndex);
}

// A hole that ends in a failure shows the board even when it was the last.
Routine GameManager::ScoreFailedHole() {
  ShowScoreBoard();
  co_await Seconds(kScoreBoardSeconds);
  if (IsLastHole()) co_return GameResult();
  co_await ChangeHole();
}

Routine GameManager::PlayerFail(bool rivalFinished) {
  if (!IsWorldShipStage && !rivalFinished) {
    co_await Seconds(kHoleEndPause);
    Hud().playerStageEnd = true;
    View().RivalCameraIn(_rivalplayer->node);
    co_return;
  }
  if (_GameType == GameType::Stage && tourContinuePanel->Open()) {
    co_await Until([this] { return !tourContinuePanel->isOpen; });
    if (tourContinuePanel->cointinueType == TourContinuePanel::CointinueType::AdPlay) co_return ContinueTourHole();
  }
  co_await PlayerFailStep();
  if (IsWorldShipStage) co_return GameResult();
  co_await ScoreFailedHole();
}

void GameManager::ContinueTourHole() {
  View().OriginSetting();
  _GameStats = GameState::Play;
  _player->ReadyPlayer();
  Hud().SlingReady(true);
  _ssi->SetEnabled(true);
  isPlayerFinish = false;
  _player->ShotCount = 0;
  Hud().playScoreBoard->ResetLife(_player->MaxLife);
}

Routine GameManager::PlayerFailStep() {
  LeavePlay();
  Hud().ShowRivalFinish(false);
  co_await Seconds(kDefeatDelay);
  ShowFailedHole(*_player, playerTotalShotCount);
  co_await Seconds(kDefeatSeconds);
  Hud().ShowTopBar(false);
}

Routine GameManager::RivalFail(bool playerFinished) {
  if (playerFinished) LeavePlay();
  ChargeAllLives(*_rivalplayer);
  Hud().RivalHoleEnd();
  if (!playerFinished) co_return;
  co_await Seconds(kDefeatDelay + kDefeatSeconds);
  Hud().ShowRivalFinish(false);
  Hud().ShowTopBar(false);
  co_await ScoreFailedHole();
}

Routine GameManager::TimeOutZoneLoading() {
  // The rival has heard of the surrender and its match is over: no host will call time for this one.
  if (IsPvP && toldTotals) co_return GameResult();
  if (IsPvP && !IsTimeOut) {
    if (Link().IsHost) Link().TimeOut();
    co_await Until([this] { return IsTimeOut || !IsPvP; });
  }
  Hud().ShowTimeOut(true);
  _ssi->Reset();
  co_await Seconds(kDefeatDelay);
  if (!isPlayerFinish) ShowFailedHole(*_player, playerTotalShotCount);
  if (!isRivalFinish) ShowFailedHole(*_rivalplayer, rivalTotalShotCount);
  co_await Seconds(kDefeatSeconds);
  Hud().ShowTopBar(false);
  if (IsLastHole()) co_return GameResult();
  co_await ScoreFailedHole();
}

Routine GameManager::WorldZoneLoading() {
  OV::Data::TourResult::holeClearChest = 0;  // or a failed report would show the last hole's chest again
  ReportHole();
  co_await Until([this] { return worldzoneWait; });
  worldzoneWait = false;
  co_await Seconds(kHoleEndPause);

  Hud().ShowTopBar(false);
  if (IsLastHole()) co_return GameResult();
  DrawCurtain();
  Hud().HideItemButtons(false, kAbilityButtons);
  if (Hud().playChestPopup->Open()) co_await Until([] { return !Hud().playChestPopup->isPlaying; });
  if (OV::Data::Spin::isAvailable) {
    Hud().OpenSpin(kHoleRoulette);
    co_await Until([] { return !Hud().isSpin; });
  }
  co_await Seconds(kCurtainSeconds);
  WorldLevelReset();
  NetworkManager::Instance()->NextHole(worldShipStageIndex);
}

// A report that goes unanswered never stops the round: the round goes on, and the report is sent again behind it, so
// that the hole still counts towards the round's pay. A refusal is the server's last word on that hole.
void GameManager::ReportHole() {
  holeReports.push_back({.hole = worldShipStageIndex,
                         .strokes = _player->ShotCount,
                         .slot = Stats().worldSelectCharacter,
                         .coins = _GameType == GameType::Stage ? std::exchange(AddCoinCount, 0) : 0,
                         .milliseconds = static_cast<int>(_TimeLimitDuration * 1000)});
  // Behind a report still being sent again, this one waits its turn without holding the round.
  if (isReporting) worldzoneWait = holeReports.back().isBehind = true;
  if (!std::exchange(isReporting, true)) Start(SendHoleReports());
}

void GameManager::SendHoleReport(const HoleReport& report, OV::Http::HttpResponseCallback answered) const {
  if (_GameType == GameType::WorldShip) {
    OV::Http::Championship::ClearHole(report.hole, report.milliseconds, report.strokes, report.slot, answered);
  } else {
    OV::Http::Tour::ClearHole(report.hole, report.strokes, report.slot, report.coins, answered);
  }
}

// A player who leaves the round while holes still wait for their answers has them counted all the same: each goes once
// more, and the leaving waits for those answers (the server ignores a hole that it already has).
void GameManager::LeaveRound() {
  if (holeReports.empty()) return Hud().TaptoContinueBTN();
  if (!std::exchange(isLeaving, true)) Start(SendLeftHoleReports());
}

Routine GameManager::SendLeftHoleReports() {
  const auto waiting = std::make_shared<int>(std::ssize(holeReports));
  for (const HoleReport& report : holeReports)
    SendHoleReport(report, [waiting](int, const std::string&) { --*waiting; });
  co_await Until([waiting] { return *waiting == 0; });
  Hud().TaptoContinueBTN();
}

Routine GameManager::SendHoleReports() {
  for (int tries = 1; !holeReports.empty(); ++tries) {
    HoleReport& report = holeReports.front();
    const auto answer = std::make_shared<std::optional<int>>();
    SendHoleReport(report, [answer](int err, const std::string&) { *answer = err; });
    co_await Until([answer] { return answer->has_value(); });
    if (!std::exchange(report.isBehind, true)) worldzoneWait = true;
    if (**answer == OV::Http::kNoUsableReply && tries < kMostReportTries) {
      Log::Warning("The report of hole {} went unanswered; it is sent again", report.hole + 1);
      co_await Seconds(kReportRetrySeconds);
      continue;
    }
    if (**answer != 0) Log::Warning("The report of hole {} ended with code {}", report.hole + 1, **answer);
    holeReports.pop_front();
    tries = 0;
  }
  isReporting = false;
}

void GameManager::ClearHoleDisplay() {
  Hud().ShowTimer(true);
  Hud().StageUIReset();
  Hud().ShowLoadingUI(false);
}

void GameManager::OpenHole() {
  isOpeningHole = true;
  IsTimeOut = IsWindStage = false;
  GameSoundController::PlayEffect("humangroup");
  _player->WavePlayer();
  if (_rivalplayer) _rivalplayer->WavePlayer();
  View().StartCamera();
}

void GameManager::StageLevelReset() {
  ClearHoleDisplay();
  playerTotalShotCount += _player->ShotCount;
  rivalTotalShotCount += _rivalplayer->ShotCount;
  Stats().UseWorldPlayer();

  bgObject[CurrentRoundIndex]->SetActive(false);
  Node* hole = bgObject.at(++CurrentRoundIndex);
  hole->SetActive(true);
  _Stage = hole->Get<Stage>();
  ZoningInit();

  Hud().TimerUpdate(1);
  PlayerReset();
  OpenHole();
  _ssi->SetEnabled(true);
  AnnounceHole();
}

void GameManager::WorldLevelReset() {
  ClearHoleDisplay();
  playerTotalShotCount += _player->ShotCount;
  Stats().UseWorldPlayer();

  _Stage->node->Destroy();
  ++worldShipStageIndex;
  InitWorldShip();

  PlayerReset();
  OpenHole();
  _ssi->SetEnabled(true);
  AnnounceHole();
}
