// The tie-break: one ball each, and the nearer to the target wins.
#include "play/director/Director.h"
#include "play/ui/GameScoreBoard.h"

using namespace Director;

Routine GameManager::ShootOutReady() {
  Hud()._GameScoreBoard->SetScore(playerTotalShotCount, rivalTotalShotCount);
  Hud()._GameScoreBoard->Show();
  co_await Seconds(kScoreBoardSeconds);

  Hud().ShowLoadingUI(true);
  HideWind();
  Hud().ShowTimeLabel(false);
  Hud().ShowWorldCharacterChagneBTN(false);
  PlayerReset();

  if (!IsPvP) {
    // Against the computer the returned message is not needed: the map just drawn is the one
    // played.
    ShootOutMapInit();
  } else {
    if (Link().IsHost) {
      // Both sides build the map from the message, so the drawn one has done its work.
      const std::string message = ShootOutMapInit();
      // The pointer is cleared before the node is destroyed, so shootOutStage never refers to the
      // discarded map while the message's map is awaited.
      std::exchange(shootOutStage, nullptr)->node->Destroy();
      Link().ShootOutReady(message);
    }
    // PvPShootOutMapReady raises this flag once its map is accepted. Everything below uses that
    // map, so none of it may move above the wait.
    co_await Until([this] { return IsPvPShootOutReady; });
  }

  PlaceOnMap();
  _player->ReadyPlayer();
  _rivalplayer->ReadyPlayer();
  // The flags may still be set from the last hole, and ShootOutEnd would then ignore both balls.
  isPlayerFinish = isRivalFinish = false;
  _GameTime = kShootOutSeconds;
  _TimeLimitDuration = 0;
  Hud().ShowShootOut();
  Hud().TimerUpdate(1);
  co_await Seconds(kCurtainSeconds);

  // The old hole is hidden while the loading screen still covers the change.
  bgObject[CurrentRoundIndex]->SetActive(false);
  Hud().ShowLoadingUI(false);
  _player->MaxLife = _rivalplayer->MaxLife = kEndlessLives;
  Rival().SetAIDataValue(RivalLevel(true), shootOutStage->AIDataValue);
  Rival().Reset();
  Rival().AIshotIndex = shootOutStage->maptype;
  Hud().ShowTimer(true);
  OpenHole();
}

// Draws the map and its target, and gives the message that describes them.
std::string GameManager::ShootOutMapInit() {
  MakeMap(_stageData->DrawShootOut());
  return shootOutStage->shootOutType == ShootOutStage::ShootOutType::Random
             ? shootOutStage->MapClientSetting(mapName)
             : ShootOutStage::ShootTypeClientSetting(mapName);
}

void GameManager::PvPShootOutMapReady(const OV::Data::Reply& message) {
  // A repeated message would build a second map, and one that comes after the result has no use
  // for any.
  if (IsPvPShootOutReady || _GameStats == GameState::Result) return;
  const std::string name = message.Text("mapname");
  // The name comes from the other side, so it must be on this stadium's list before a map is made
  // from it. A Custom map then needs nothing more, while any other type must also have
  // SetPvPShotOut accept the message.
  if (Lists(_stageData->shootoutname, name)) {
    MakeMap(name);
    IsPvPShootOutReady =
        shootOutStage->shootOutType == ShootOutStage::ShootOutType::Custom || shootOutStage->SetPvPShotOut(message);
  }
  if (IsPvPShootOutReady) return;
  Log::Warning("The host's shoot-out map is not one of stadium {}", StageNumber);
  Abandon(Localized("Ingame_Lang", "COURSE_MISSING"));
}

void GameManager::ShootOutEnd(bool isPlayer) {
  // The state is tested first, so a call outside Play leaves the flag untouched. The exchange then
  // lets each side finish once: the player's ball alone only sets its flag, and the rival's then
  // brings on GameResult. A lucky shot waits for no rival.
  if (_GameStats != GameState::Play || std::exchange(isPlayer ? isPlayerFinish : isRivalFinish, true)) return;
  if (isPlayerFinish && (isRivalFinish || _GameType == GameType::LuckyShot)) GameResult();
}

Routine GameManager::ShootOutTimeOutZoneLoading() {
  Hud().ShowTimeOut(true);
  Hud().ShowShootOutLabel(true, false);
  Hud().ShowShootOutLabel(false, false);
  co_await Seconds(kDefeatDelay + kDefeatSeconds);
  // Set directly rather than through GameResult, which would add the strokes to the totals; any
  // later call to GameResult now returns at once.
  _GameStats = GameState::Result;
  Hud().Result(true);
}
