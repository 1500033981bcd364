// The lucky shot: a few balls at a target, each paid by the ring in which it rests.
#include "data/Account.h"
#include "engine/core/Random.h"
#include "net/api/Luckyshot.h"
#include "play/course/LuckyShotTrackItem.h"
#include "play/director/Director.h"

using namespace Director;

namespace {

constexpr float kBlinkSeconds = 1.2f, kJoySeconds = 2, kSulkSeconds = 3;

}  // namespace

// The table is loaded before anything is built, so a failure abandons the match with no map or
// golfer made and returns false. Further down the order matters too: the target is reset on the
// stage that MakeMap provides, and the sling is given the golfer only after MakeGolfer.
bool GameManager::InitLuckyShotStage() {
  const std::optional<LuckyShotData> table = LuckyShotData::Load();
  if (!table) {
    Abandon(Localized("Ingame_Lang", "COURSE_MISSING"));
    return false;
  }
  _luckyShotData = std::make_shared<LuckyShotData>(*table);
  IsShootOut = true;
  // The index is drawn from the size of the list, so the table must hold at least one map.
  MakeMap(table->maps[Random::Range(0, static_cast<int>(table->maps.size()))]);
  shootOutStage->ResetLuckyshotTarget();
  MakeLandscape();

  _player = MakeGolfer(1, 1, playerStartPosition->Position());
  _player->IsPlayer = true;
  _player->SetActive(true);
  _player->SetGolfStick(0);
  _playerBall->SetMaterial(PlayerDataController::GetBallMaterial(0));
  _ssi->_controllPlayer = _player;
  PlaceOnMap();
  Stats().LuckyShotPlayerData();
  _player->WavePlayer();

  Rival().SetEnabled(false);
  _rivalBall->SetActive(false);
  rivalBallCupPosition->SetActive(false);
  HideEmoticons();
  HideWind();
  Hud().ShowInGameRivalName(false);
  Hud().ShowTopBar(false);
  Hud().ShowTimeLabel(false);
  Hud().ShowItemButtons(false);
  Hud().HideItemButtons(false, kAbilityButtons);
  Hud().SetPlayerName(OV::Data::Account::nick);
  Hud().ShowInGamePlayerName(true);

  _GameTime = kShootOutSeconds;
  LuckShotPlay();
  Hud().ShowLuckyShot();
  return true;
}

// Readies the golfer for one ball. Clearing isPlayerFinish matters most: ShootOutEnd lets a side
// finish only while its flag is false, so the next ball would otherwise never reach GameResult.
void GameManager::LuckShotPlay() {
  _GameStats = GameState::Ready;
  _TimeLimitDuration = 0;
  isPlayerFinish = IsTimeOut = false;
  _player->MaxLife = kEndlessLives;
  _player->ShotCount = 0;
  _player->IsShot = false;
}

// Reached from GameResult. Zone 0 is a miss and any other zone a hit. Both are kept in members
// because the answer arrives later, in OnLuckyBattleEnd, which reads them from there. The ball is
// taken off the count before the report is sent, so the count shown afterwards already leaves it
// out.
void GameManager::ResultCheck(float distance) {
  LuckyShotClearType = _luckyShotData->ZoneAt(distance);
  IsLuckyShotClear = LuckyShotClearType != 0;
  --LuckyShotCount;
  OV::Http::Luckyshot::EndGame(LuckyShotClearType, mapName, Guard(&GameManager::OnLuckyBattleEnd));
}

void GameManager::OnLuckyBattleEnd(int errorCode, const std::string&) {
  if (errorCode > 0) {
    Hud().OpenMessage(qxJsonTable::getLocalData("OS_error_Lang", std::to_string(errorCode)),
                      Guard(&GameManager::ErrorMessage));
  } else {
    Start(LuckyShotClearStep(IsLuckyShotClear, LuckyShotClearType));
  }
}

void GameManager::ErrorMessage() { Hud().TaptoContinueBTN(); }

// A hit ends at the reward popup, while a miss goes straight on to LuckyShotRePlay.
Routine GameManager::LuckyShotClearStep(bool isClear, int zone) {
  Hud().ShowShootOutLabel(true, false);
  Hud().ShowInGamePlayerName(false);
  Hud().SetCountLabel(LuckyShotCount);
  if (isClear) {
    // A zone without a marker only loses the blink; the pause and the celebration still follow.
    if (const auto* marker = OV::Data::Nth(shootOutStage->luckyShotTrackItems, zone)) (*marker)->BlinkAction();
    co_await Seconds(kBlinkSeconds);
    _player->JoyPlayer(false);
  } else {
    _player->DefeatPlayer(false);
  }
  View().PlayerClearZone();
  co_await Seconds(isClear ? kJoySeconds : kSulkSeconds);

  View().OriginSetting();
  _player->ReadyPlayer();
  if (!isClear) co_return LuckyShotRePlay();
  Hud().ShowLuckyShotUI(false);
  Hud().ShowLuckyShotRewardPopUP(zone);
}

void GameManager::LuckyShotRePlay() {
  // The count was already lowered in ResultCheck: a miss with one ball left arrives here with 0
  // and goes back to the opening panel, while one with three left arrives with 2 and plays on.
  if (LuckyShotCount <= 0) {
    Hud().ShowLuckyShotUI(false);
    Hud().ShowLuckyShot();
    return;
  }
  // After a miss the target is not reset for the next ball.
  if (IsLuckyShotClear) shootOutStage->ResetLuckyshotTarget();
  Hud().ShowLuckyShotUI(true);
  LuckShotPlay();
  Hud().SlingReady(true);
  _ssi->SetEnabled(true);
  // Must come after LuckShotPlay, which sets the state to Ready; ShootOutEnd ignores a ball that
  // ends in any state but Play.
  _GameStats = GameState::Play;
}
