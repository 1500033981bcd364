// What follows a golfer's shot: the next one, the end of its hole, or an offer to surrender.
#include "foundation/GameSoundController.h"
#include "net/match/PVPManager.h"
#include "play/course/SwitchGimmick.h"
#include "play/director/AIPlayController.h"
#include "play/director/GameManager.h"
#include "play/shot/Ball.h"
#include "play/shot/BasePlayer.h"
#include "play/shot/CameraController.h"
#include "play/shot/GoalChecker.h"
#include "play/shot/SlingShotInput.h"
#include "play/ui/PlayScoreBoard.h"
#include "play/ui/UIManager.h"

namespace {

constexpr int kPlayerCannotWin = 1, kRivalCannotWin = 2;  // of GameManager::IsSurrendChecked

// Between holes, or after the match.
bool IsHoleOver() {
  const auto state = GameManager::Instance->_GameStats;
  return state == GameManager::GameState::ZoneLoading || state == GameManager::GameState::Result;
}

}  // namespace

// Ends a shot as this side sees it. The outcome of a remote rival's shot is only noted here;
// PvPBallMoveEnd acts on it when the rival's report arrives.
void BasePlayer::BallMoveEnd(bool isclear) {
  GameManager& match = *GameManager::Instance;
  // A holed ball settles the hole, so later reports are dropped until ReadyPlayer clears the flag.
  // A shoot-out does not stop here.
  if (IsBallClear && !match.IsShootOut) return;
  // Read first, because SuperBallReset clears the item.
  const bool wasSuperShot = IsSuperBall;
  SuperBallReset();
  if (match.IsPvP && !IsPlayer) {
    IsAIBallClear = IsAIBallClear || isclear;
    return;
  }
  // Sent before the ball is dealt with, since a miss moves it back to the tee and the position
  // would be lost.
  if (match.IsPvP) PVPManager::Instance()->BallMoveEnd(isclear, wasSuperShot, _ballscript->node->Position());
  if (match.IsShootOut) {
    _ballscript->BallStop();
    return match.ShootOutEnd(IsPlayer);
  }

  ShowStrokes();
  // Strokes are shown even when the hole is already over, but nobody tees up or finishes it a
  // second time.
  if (IsHoleOver()) return;
  if (IsPlayer) ReleaseCamera();
  if (isclear) {
    HoleOut();
  } else {
    Miss();
  }
  if (IsMagnetic) OffMagnetic();
  // A holed ball has already finished the hole, so giving up is considered only after a miss.
  if (!isclear) OfferSurrender();
}

void BasePlayer::PvPBallMoveEnd(bool isclear, Vec3) {
  if (GameManager::Instance->IsShootOut) {
    _ballscript->BallStop();
    return GameManager::Instance->ShootOutEnd(IsPlayer);
  }
  if (IsBallClear) return;
  // A difference between the two sides only raises the alert. The report still decides what
  // follows.
  if (IsAIBallClear != isclear) UIManager::Instance->ShowNetworkAlert();
  ShowStrokes();
  SuperBallReset();
  _ballscript->BallStop();
  if (IsMagnetic) OffMagnetic();
  if (IsHoleOver()) return;

  if (isclear) {
    // The ball may have ended elsewhere on this side, so it is put into the cup. Clearing the
    // trail afterwards keeps the jump from leaving a streak.
    _ballscript->node->SetPosition(goalChecker->node->Position());
    _ballscript->ClearTrail();
    return HoleOut();
  }
  // Returns before the tee-up, so a rival without lives left keeps the defeat pose.
  if (ShotCount == MaxLife) return RunOutOfLives();
  TeeUp();
  PopUpSwitch();  // as on the rival's own screen
  AIPlayController::Instance->ShowAIThinkObject(true);
}

void BasePlayer::HoleOut() {
  GameManager& match = *GameManager::Instance;
  match.ZonePlayEnd(Common::GameClearType::Clear, IsPlayer);
  _ballscript->BallStop();
  JoyPlayer(false);
  if (IsPlayer) match._ssi->SetEnabled(true);
  _ballscript->PlaySound("inhole");
  IsBallClear = true;
}

void BasePlayer::Miss() {
  GameManager& match = *GameManager::Instance;
  UIManager& ui = *UIManager::Instance;
  const int livesLeft = MaxLife - ShotCount;
  // Has to come before TeeUp: this disables the ball and marks it dead, and BallReset undoes both.
  // The other way round, the ball would sit dead on the tee.
  _ballscript->BallStop();
  if (IsPlayer) {
    GameSoundController::PlayEffect("miss");
    CameraController::Instance->OriginSetting();
    ui.TutoTouchIconUp(false);
    // With five lives and four strokes played, one is left, which is the last ball. The fifth miss
    // brings this to zero and ends the hole below.
    if (livesLeft == 1 && match.IsWorldShipStage) ui.ShowMyLastBallLabel(true);
  }

  if (livesLeft == 0) {
    RunOutOfLives();
  } else if (IsPlayer) {
    TeeUp();
    ui.ShowItemButtons(true);
    ui.SlingReady(true);
    match._ssi->SetEnabled(true);
  } else {
    TeeUp();
    // The computer goes straight on to its next shot, whereas the player gets the sling and the
    // item buttons back and shoots when ready.
    AIPlayController::Instance->PlayerShot();
  }
  PopUpSwitch();
}

void BasePlayer::RunOutOfLives() {
  DefeatPlayer(false);
  GameManager::Instance->ZonePlayEnd(Common::GameClearType::Fail, IsPlayer);
}

void BasePlayer::TeeUp() {
  // The ball has to be back on the tee first, because the clearing below works around its
  // position.
  ReadyPlayer();
  if (!goalChecker) return;
  goalChecker->WallClear();
  goalChecker->BallStartWallClear(_ballscript->node->Position());
}

void BasePlayer::PopUpSwitch() {
  if (switchGimmick && switchGimmick->IsTurnResetGimmick) switchGimmick->Reset();
}

void BasePlayer::ReleaseCamera() {
  UIManager::Instance->ShowReplayBTN(false);
  CameraController::Instance->IsFollow = CameraController::Instance->IsZoom = false;
}

// The player is asked before giving up, while the computer gives up at once. A remote rival is not
// made to surrender from here.
void BasePlayer::OfferSurrender() {
  GameManager& match = *GameManager::Instance;
  const int loser = match.IsSurrendChecked();
  if (IsPlayer && loser == kPlayerCannotWin) UIManager::Instance->ShowSerrendPopup();
  if (!IsPlayer && !match.IsPvP && loser == kRivalCannotWin) match.OnSurrend();
}

int BasePlayer::MatchStrokes() const {
  const GameManager& match = *GameManager::Instance;
  return (IsPlayer ? match.playerTotalShotCount : match.rivalTotalShotCount) + ShotCount;
}

void BasePlayer::ShowStrokes() {
  // Also keeps the delayed replay button in BallShot from appearing after the shot has ended.
  IsShot = false;
  _scoreBoard->MinusLife(MaxLife - ShotCount);
  _scoreBoard->SetScore(MatchStrokes());
}

// Takes back one stroke and redraws lives and score to match. IsReShotPossible should hold first;
// at zero strokes the count would turn negative and the lives shown would exceed MaxLife.
void BasePlayer::OnShotCharge() {
  --ShotCount;
  _scoreBoard->ResetLife(MaxLife - ShotCount);
  _scoreBoard->SetScore(MatchStrokes());
}
