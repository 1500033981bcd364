// Each hole's wind, and what the in-match items do.
#include "play/course/SwitchGimmick.h"
#include "play/course/WindArea.h"
#include "play/director/Director.h"
#include "play/shot/PredictionManager.h"

using namespace Director;

namespace {

constexpr int kFirstWindyChapter = 3;
constexpr int kLongLineSteps = 90;
constexpr float kMagnetDelay = 0.51f;  // until the camera has reached the cup

void SwitchOn(const std::vector<Handle<SwitchGimmick>>& switches, Ball* ball) {
  for (const Handle<SwitchGimmick>& gimmick : switches) {
    if (gimmick) gimmick->RemoteOn(ball);
  }
}

void Arm(bool& itemFlag) {
  itemFlag = true;
  Hud().ShowSuperBallIcon(true);
}

}  // namespace

void Director::HideWind() { Hud().ShowWindUI(false); }

// Three outcomes: no wind, which also switches off an area that the map has; a guest in a
// real-time match, who leaves here and waits for PvPWindSetting; and a drawn wind, which a host
// then sends on. A world-ship stage skips the tutorial, shoot-out and chapter tests, so there only
// a missing area means no wind.
void GameManager::WindSetting() {
  WindArea* area = _Stage ? _Stage->windArea.Get() : nullptr;
  if (!area || (!IsWorldShipStage && (IsTutorial || IsShootOut || StageNumber < kFirstWindyChapter))) {
    if (area) area->SetActive(false);
    IsWindStage = false;
    return HideWind();
  }
  if (IsPvP && !Link().IsHost) return;  // the guest plays the host's wind
  _Stage->WindSetting();
  SetWind();
  if (IsPvP) Link().WindSetting(area->direction, area->power);
}

void GameManager::SetWind() {
  const WindArea& area = *_Stage->windArea;
  IsWindStage = area.direction != Vec3(0);
  // The power is unsigned, so it is raised to at least 1 before 1 is taken off; a power of 0 would
  // otherwise wrap round to a huge index. Powers 0 and 1 both ask for entry 0, and 3 asks for
  // entry 2.
  windData = Stats().GetWindPower(std::max(area.power, 1u) - 1);
  Hud().ShowWindUI(true, area.direction, area.power);
}

// The received values are written into this side's own area first, because SetWind reads them from
// there. Nothing is sent back, so the message cannot bounce between the two sides.
void GameManager::PvPWindSetting(Vec3 direction, unsigned power) {
  _Stage->windArea->direction = direction;
  _Stage->windArea->power = power;
  SetWind();
}

// A refusal changes nothing and tells the rival nothing; the message goes out only once the charge
// has been made here.
bool GameManager::OnChargeLife() {
  if (!_player->IsReShotPossible()) return false;
  _player->OnShotCharge();
  if (IsPvP) Link().BallCharge();
  return true;
}

void GameManager::OnMediation() { Arm(_player->IsMediation); }
void GameManager::OnPowerShot() { Arm(_player->IsPowerShot); }
void GameManager::OnFocus() { Arm(_player->IsFocus); }

void GameManager::OnBallonIgnore() {
  Arm(_playerBall->IsBallonIgnore);
  if (IsPvP) Link().BallonIgnoreReady();
}

void GameManager::OnBallRush() {
  Arm(_playerBall->IsWindIgnore);
  if (IsPvP) Link().BallRushReady();
}

void GameManager::OnLongLineShot() {
  Arm(_player->IsLongLine);
  // The step count sits on the shared PredictionManager and not on the golfer, so clearing
  // IsLongLine does not by itself shorten the line again.
  PredictionManager::instance()->maxIterations = kLongLineSteps;
}

void GameManager::OnRemote() {
  Hud().ShowSuperBallIcon(true);
  SwitchOn(_Stage->playerSwitchGimmicks, _playerBall);
  if (IsPvP) Link().RemoteReady();
}

// The mirror of OnRemote: the rival's switches are paired with the rival's ball, and no message is
// sent. Once AIChange has cleared IsPvP, a late message does nothing.
void GameManager::OnReciveRemote() {
  if (IsPvP) SwitchOn(_Stage->rivalSwitchGimmicks, _rivalBall);
}

void GameManager::OnMagneticPlayer(int type) {
  View().MagneticZoomCamera();
  After(kMagnetDelay, [this, type] { _player->OnMagnetic(type); });
}
