// The ways in which a match ends: after its last hole, by surrender, or with a rival who is gone.
#include "play/director/Director.h"
#include "play/director/MatchRules.h"

using namespace Director;

namespace {

constexpr float kClosingSeconds = 1.5f;
constexpr float kRivalLostSeconds = 3;

}  // namespace

void GameManager::GameResult() {
  if (_GameStats == GameState::Result) return;
  _ssi->ArrowReset();
  _GameStats = GameState::Result;
  if (_GameType == GameType::LuckyShot) return ResultCheck(playershootoutDistance);

  bool isTied = false;
  if (IsWorldShipStage) {
    if (_player->IsBallClear) playerTotalShotCount += _player->ShotCount;
  } else if (toldTotals) {
    // The rival heard of the surrender, and its match ended there: so does this one, whatever came after, also for a
    // player who declined and finished against the computer.
    ShowTotals(*toldTotals);
    Rival().PlayerShotStop();
  } else {
    playerTotalShotCount += _player->ShotCount;
    rivalTotalShotCount += _rivalplayer->ShotCount;
    isTied = playerTotalShotCount == rivalTotalShotCount;
    Rival().PlayerShotStop();
  }

  if (isTied && !IsShootOut) {
    _GameStats = GameState::ZoneLoading;
    IsShootOut = true;
    Start(ShootOutReady());
    return;
  }
  if (!isTied) {
    Hud().ShowReplayBTN(false);
    PlayVibration(Vibration::Light);
  }
  Start(DelayClearStep());
}

Routine GameManager::DelayClearStep() {
  co_await Seconds(kClosingSeconds);
  // The round's pay is reckoned from the holes that the server has taken.
  co_await Until([this] { return !isReporting; });
  if (!IsWorldShipStage) {
    PlayerChange();
    _player->JoyPlayer(false);
    View().PlayerClearZone();
  }
  Hud().Result(true);
}

int GameManager::IsSurrendChecked() const {
  if (IsTutorial || CurrentRoundIndex < Common::kMatchHoles - 1 || _player->ShotCount < 1 ||
      _GameStats != GameState::Play || IsSurrend != kNoSurrender) {
    return -1;
  }
  const MatchRules::Side player{playerTotalShotCount, _player->ShotCount, _player->MaxLife};
  const MatchRules::Side rival{rivalTotalShotCount, _rivalplayer->ShotCount, _rivalplayer->MaxLife};
  return static_cast<int>(MatchRules::WhoCannotWin(player, isPlayerFinish, rival, IsPvP));
}

// Whatever was leading to another hole stops, so that nothing starts again behind the result.
void GameManager::CutMatchShort() {
  StopAllRoutines();
  if (_player) _ssi->Reset();
  _GameStats = GameState::Result;
  Rival().PlayerShotStop();
  Hud().CharacterChangeClose();
  Hud().ShowLoadingUI(false);
  Hud().ShowReplayBTN(false);
}

MatchRules::Totals GameManager::ShownTotals() const {
  return {Hud().playScoreBoard->Shown(), Hud().rivalScoreBoard->Shown()};
}

// What the result counts is what the boards show.
void GameManager::ShowTotals(MatchRules::Totals totals) {
  playerTotalShotCount = totals.player;
  rivalTotalShotCount = totals.rival;
  Hud().playScoreBoard->SetScore(totals.player);
  Hud().rivalScoreBoard->SetScore(totals.rival);
}

void GameManager::ShowEarlyEndTotals() {
  const auto ifSurrendered = [this](unsigned who, const std::optional<MatchRules::Totals>& totals) {
    return IsSurrend == who ? totals : std::nullopt;
  };
  ShowTotals(MatchRules::TotalsAtEarlyEnd({.isRealTime = IsPvP,
                                           .shown = ShownTotals(),
                                           .opened = openedTotals,
                                           .told = ifSurrendered(kPlayerSurrendered, toldTotals),
                                           .heard = ifSurrendered(kRivalSurrendered, heardTotals),
                                           .playerLives = _player->MaxLife,
                                           .rivalLives = _rivalplayer->MaxLife}));
}

void GameManager::TellSurrender() {
  toldTotals = ShownTotals();
  Link().PvPSurrend(toldTotals->player, toldTotals->rival);
}

void GameManager::GameSurrend() {
  if (_GameStats == GameState::Result) return;
  CutMatchShort();
  IsSurrend = kPlayerSurrendered;
  if (_rivalplayer) {
    ShowEarlyEndTotals();
    PlayerChange();
  }
  Hud().Result(true);
}

void GameManager::AIChange() {
  const bool wasRemote = std::exchange(IsPvP, false);
  if (_GameStats != GameState::Play || isRivalFinish || Rival().IsPreparingShot()) return;
  if (!_rivalplayer->IsShot) return Rival().PlayerShot();
  // The remote player will never report a shot that has already ended here.
  if (wasRemote && (_rivalBall->IsBallDeath || _rivalplayer->IsAIBallClear)) {
    _rivalplayer->BallMoveEnd(_rivalplayer->IsAIBallClear);
  }
}

// The computer gives up because the hole in play has put it out of reach: its strokes so far count, as the boards show
// them, so that the totals on the result agree with the win rather than leave the winner level or behind on the holes
// before.
void GameManager::OnSurrend(std::optional<MatchRules::Totals> heard) {
  if (_GameStats == GameState::Result) return;
  IsSurrend = kRivalSurrendered;
  heardTotals = heard;
  GamePlayerLost();
}

void GameManager::GamePlayerLost() {
  if (_GameStats == GameState::Result || (IsSurrend != kNoSurrender && IsSurrend != kRivalSurrendered)) return;
  CutMatchShort();
  ShowEarlyEndTotals();
  Start(DelayGameLostStep());
}

Routine GameManager::DelayGameLostStep() {
  if (IsSurrend == kRivalSurrendered) {
    Hud().ShowRivalSurrend();
  } else {
    Hud().ShowRivalLost();
  }
  co_await Seconds(kRivalLostSeconds);
  PlayerChange();
  ShowClearFX();
  _player->JoyPlayer(false);
  View().PlayerClearZone();
  Hud().Result(true);
}

void GameManager::ShowClearFX() { _fxClearObject->SetActive(true); }
