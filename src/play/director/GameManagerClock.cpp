// The shot clock, and the fixed step that notices when a hole is over.
#include "engine/core/Clock.h"
#include "play/director/Director.h"

using namespace Director;

namespace {

// On the guest of a real-time match the host calls time: its call, or the news of a hole that ended on the host within
// its clock, comes well within this after the guest's own clock has run out. Only a silent host is not waited for.
constexpr float kHostsCallSeconds = 3;

}  // namespace

void GameManager::OnFixedStep() {
  if (_GameStats != GameState::Play) return;
  if (IsWorldShipStage) {
    WorldChampionShipUpdate();
  } else {
    NormalGameUpdate();
  }
}

void GameManager::NormalGameUpdate() {
  const bool bothFinished = isPlayerFinish && isRivalFinish;
  if (bothFinished) {
    if (Hud().IsZoneMoveReady() && !IsShootOut) ZoneMove();
  } else {
    // A guest that called time by itself would wait for a call that a host whose hole has ended never makes.
    const bool isHostsCall = IsPvP && !IsShootOut && !Link().IsHost;
    const bool timeIsUp = _TimeLimitDuration >= _GameTime + (isHostsCall ? kHostsCallSeconds : 0) || IsTimeOut;
    if (timeIsUp && _GameType != GameType::LuckyShot && !(IsShootOut && _player->IsShot && _rivalplayer->IsShot)) {
      return TimeOut();
    }
    if (!IsTutorial) {
      const float remaining = std::max(_GameTime - _TimeLimitDuration, 0.f);
      Hud().TimerUpdate(remaining / _GameTime);
      Hud().TimerLabelUpdate(static_cast<int>(remaining));
      _TimeLimitDuration += Clock::kFixedStep;
    }
  }

  if (!IsShootOut) return;
  const float target = shootOutStage->Goaltransform->Position().z;
  playershootoutDistance = std::abs(_playerBall->node->Position().z - target);
  rivalshootoutDistance = std::abs(_rivalBall->node->Position().z - target);
  Hud().ShootLabelUpdate(playershootoutDistance, rivalshootoutDistance);
}

void GameManager::WorldChampionShipUpdate() {
  if (isPlayerFinish) {
    if (Hud().IsZoneMoveReady() && !IsShootOut) ZoneMove();
  } else if (_GameType == GameType::WorldShip) {
    _TimeLimitDuration += Clock::kFixedStep;
    worldPlayTime += Clock::kFixedStep;
    Hud().WorldTimeLabelUpdate(worldPlayTime);
  }
}

void GameManager::TimeOut() {
  if (_GameStats == GameState::ZoneLoading || _GameStats == GameState::Result) return;
  Hud().CharacterChangeClose();
  _player->Reset();
  Hud().ShowWorldCharacterChagneBTN(false);
  _ssi->Reset();
  LeavePlay();
  Hud().ShowRivalFinish(false);
  Hud().SlingReady(false);
  if (!IsPvP) Rival().PlayerShotStop();
  Start(IsShootOut ? ShootOutTimeOutZoneLoading() : TimeOutZoneLoading());
}

// The host calls time before it reports ready, so a call that got here first was meant for the hole before.
void GameManager::OnRivalStageReady() {
  if (isOpeningHole) IsTimeOut = false;
}

void GameManager::OnPause(bool paused) {
  const std::optional<DateTime> departure = std::exchange(pauseTime, std::nullopt);
  if (_GameStats != GameState::Play) return;
  if (paused) {
    pauseTime = Dates::Now();
    Hud().OnClickGamePause();
  } else if (departure && !IsTutorial) {
    _TimeLimitDuration += static_cast<float>(std::max(0.0, TimeSpan(Dates::Now() - *departure).count()));
  }
}
