// The director's set-up, a hole's READY and GO, and the camera and vibration hooks.
#include "data/Account.h"
#include "data/Championship.h"
#include "data/Deck.h"
#include "data/Skill.h"
#include "engine/core/Clock.h"
#include "play/director/Director.h"
#include "play/director/MatchRules.h"
#include "play/director/RivalEvents.h"
#include "play/ui/EmoticonController.h"
#include "play/ui/GameScoreBoard.h"
#include "play/ui/StageLog.h"
#include "play/ui/TourContinuePanel.h"
#include "services/Device.h"
#include "services/Settings.h"

using namespace Director;
using OV::Data::Account;
using OV::Data::Deck;

REGISTER_COMPONENT(GameManager);

namespace {

constexpr int kBootScene = 0;
constexpr int kLightVibrationMs = 1;
constexpr double kVibrationGap = 0.02;  // seconds in which a light vibration would not be felt after another

// Goes through the roots in order and returns the first match, or null when no root holds one. The
// true passed on extends the search to inactive nodes.
template <class T>
T* FindEvenHidden() {
  for (Node* root : Scenes::Roots()) {
    if (T* found = root->GetInChildren<T>(true)) return found;
  }
  return nullptr;
}

}  // namespace

void Director::HideEmoticons() { EmoticonController::Instance->chatBTNObject->SetActive(false); }

void GameManager::Describe(Fields& fields) {
  fields.FIELD(isDebug).FIELD(isShootTest).FIELD(TutorialType);
  fields.FIELD(_playerBall).FIELD(_rivalBall).FIELD(playerStartPosition).FIELD(rivalStartPosition);
  fields.FIELD(playerBallCupPosition).FIELD(rivalBallCupPosition).FIELD(_fxClearObject).FIELD(FX_characterChange);
  fields.ACTION(TutorialSkip);
}

void GameManager::OnCreate() {
  Instance = this;
  DecodeMode();
}

// Runs in OnCreate, so the mode is settled before OnStart chooses a set-up by it. The tutorial
// outranks the stored mode: with tutorial_step 0 the match is Pve whatever "GameType" holds.
void GameManager::DecodeMode() {
  IsTutorial = Account::tutorial_step == 0;
  _GameType = IsTutorial ? GameType::Pve : MatchRules::ModeOf(Settings::GetInt("GameType"));
  Settings::SetInt("GameType", 0);  // a later start without a hand-over is a chapter match
  IsPvP = _GameType == GameType::PvP;
  IsWorldShipStage = _GameType == GameType::Stage || _GameType == GameType::WorldShip;
  IsVibration = Settings::GetInt("Vibration", 1) == 1;

  if (_GameType == GameType::Stage) NetworkManager::Instance()->runningTour = this;
  if (_GameType == GameType::WorldShip) Deck::currentDeckType = OV::Data::DeckType::CHAMPIONSHIP;
  if (IsTutorial) {
    StageNumber = StageNameData::kTutorial;
    Deck::currentDeckType = OV::Data::DeckType::PVE;
  }
}

// The zoning data is loaded before any set-up, because the holes are painted from it while they
// are being made.
void GameManager::OnStart() {
  _ssi = FindEvenHidden<SlingShotInput>();
  tourContinuePanel = FindEvenHidden<TourContinuePanel>();
  _zoningData = std::make_shared<ZoningData>(ZoningData::Load());
  // The opponent may have dropped out before this scene started. No hole or golfer is made then.
  if (IsPvP && NetworkManager::Instance()->_bLostOpponent) return Abandon(Localized("Ingame_Lang", "DISCONNECT"));

  const bool isSetUp = IsWorldShipStage                   ? SetUpTour()
                       : _GameType == GameType::LuckyShot ? InitLuckyShotStage()
                                                          : SetUpMatch();
  // InitStageAI, InitStagePvP and InitWorldShip call Abandon themselves before they return false,
  // so nothing more is said here.
  if (!isSetUp) return;
  GameSoundController::PlayEffect("humangroup");
  if (isShootTest && _rivalplayer) {
    IsShootOut = true;
    Start(ShootOutReady());
  }
}

// InitWorldShip has to come before PlayerSetting, which reads the hole's zones and its lives from
// the table, and before StartCamera, since it also sets the camera's origin.
bool GameManager::SetUpTour() {
  Stats().WorldInit();
  Hud().InitTopBar(false);
  if (!InitWorldShip()) return false;
  PlayerSetting();
  HideEmoticons();
  View().StartCamera();
  AnnounceHole();
  return true;
}

bool GameManager::SetUpMatch() {
  if (IsTutorial) {
    Link().TutorialDataSet();
    HideEmoticons();
  }
  if (!(IsPvP ? InitStagePvP() : InitStageAI())) return false;
  Stats().WorldInit();
  PlayerSetting();
  Stats().SetFirstItemPopup();
  if (!OV::Data::Skill::skills.empty()) Hud().SetRoulletSkill(true);
  Hud()._GameScoreBoard->SetName(Account::nick, Link().rivalData.nick);
  View().StartCamera();
  Hud().InitTopBar(true);
  CurrentCoinCount = Settings::GetInt("Gold");
  AnnounceHole();
  // The listener is attached last, when the holes, both golfers and the labels already stand.
  Link().listener = node->Add<RivalEvents>();
  return true;
}

// Both indexes count from 0, so index 0 is announced as hole 1.
void GameManager::AnnounceHole() {
  const int number = (IsWorldShipStage ? worldShipStageIndex : CurrentRoundIndex) + 1;
  Hud().SetHoleRoundLabel(number);
  Hud().ShowHoleInformation(number, IsWorldShipStage ? StageMAX : Common::kMatchHoles);
  // The node bears the name of the prefab that was drawn, because the course set-up renames each
  // hole after it is made.
  Hud().m_DevMapText->SetText(_Stage->node->name);
}

// Disconnecting and changing the scene are left to the message's callback, so the caller still has
// to return without going on with its set-up.
void GameManager::Abandon(const std::string& message) {
  CutMatchShort();
  Hud().OpenMessage(message, [] {
    NetworkManager::Instance()->DisconnectServer();
    Scenes::Load(kBootScene);
  });
}

// The skills list is global, and SetUpMatch shows the roulette whenever it is not empty, so
// leftovers would bring it up in the next match. InitStagePvP pointed rivalLostAction at this
// director, so it is withdrawn here; the manager may already be gone, hence the test.
void GameManager::OnDestroy() {
  OV::Data::Skill::skills.clear();
  if (const Handle<PVPManager> link = PVPManager::Instance()) link->rivalLostAction = nullptr;
}

void GameManager::GameReady() {
  Hud().ShowMainPanel(false);
  View().OriginSetting();
  _player->ReadyPlayer();
  if (_rivalplayer) _rivalplayer->ReadyPlayer();
  Hud().ShowPlayPanel(true);
  if (_GameType != GameType::LuckyShot) Stats().WorldAbilitySet();
  if (IsWorldShipStage) Hud().ShowTopBar(true);
  if (IsShootOut) Hud().HideItemButtons(false, kAbilityButtons);
}

void GameManager::GameStart() {
  // A hole skipped between its "GO" and its start is already being left: opening it again would let the golfer
  // play on while the next hole loads under the ball.
  if (_GameStats == GameState::Result || _GameStats == GameState::ZoneLoading) return;
  // A pause taken before the GO is kept: the state stays Pause, so OnFixedStep goes on returning
  // early and the hole's clock stands still.
  if (_GameStats != GameState::Pause) _GameStats = GameState::Play;
  // From here on OnRivalStageReady leaves IsTimeOut alone, so a time call that arrives now counts
  // for this hole.
  isOpeningHole = false;
  openedTotals = {playerTotalShotCount, rivalTotalShotCount};
  Hud().SlingReady(true);
  StageLog::LogEventStageBegin(StageNumber);
  _ssi->SetEnabled(true);
  if (IsTutorial && TutorialType == 0) Hud().ShowHandGuide(true);

  if (IsWorldShipStage) {
    if (_GameType == GameType::WorldShip) {
      const auto& record = OV::Data::Championship::Ranking::myRank;
      if (MatchRules::IsBeatingRecord(record.hole, record.ball, worldShipStageIndex, playerTotalShotCount)) {
        Hud().ShowBestLabel(true);
      }
    } else if (Settings::GetInt("GamePlayTuto") == 0) {
      Hud().ShowTutorialPopup();
    }
    Hud().ShowWorldCharacterChagneBTN(true);
  } else if (_GameType != GameType::LuckyShot) {
    // In a real-time match the remote player decides the rival's shots, so the computer is set
    // going only without one. IsPvP is cleared when the computer takes over, and later holes then
    // come through here too.
    if (!IsPvP) Rival().PlayerShot();
    if (!IsShootOut) Hud().ShowWorldCharacterChagneBTN(true);
  }

  // Counted on the first hole alone, so going on to the next holes does not add tries.
  if (IsTutorial && CurrentRoundIndex == 0) {
    const char* tries = TutorialType == 1 ? "TUTO_TRY_TG" : "TUTO_TRY_PG";
    Settings::SetInt(tries, Settings::GetInt(tries) + 1);
  }
}

// A call for the rival's ball changes nothing until the player's hole is over and the HUD has set
// playerStageEnd, so it cannot take the view from a player still at play. isSuperBall is read for
// the player alone.
void GameManager::CameraFollow(bool isSuperBall, bool isPlayer) {
  if (!isPlayer) {
    if (isPlayerFinish && Hud().playerStageEnd) View().CameraFollow(_rivalBall->node);
  } else if (isSuperBall) {
    View().SuperBallCamera();
  } else {
    View().CameraFollow(_playerBall->node);
  }
}

// Needs a rival unless isRivalFinish is set. A ball already struck is followed; before the shot
// the camera goes to the golfer.
void GameManager::CameraRivalFollow() {
  if (isRivalFinish) return;
  if (_rivalplayer->IsShot) {
    View().CameraFollow(_rivalBall->node);
  } else {
    View().RivalCameraIn(_rivalplayer->node);
  }
}

// The array follows the order of the enum: Light 1, Midium 100, Heavy 500. A new strength needs an
// entry here, or at() throws. The player's setting is checked here and not in AndroidVibration, so
// a direct call there vibrates regardless.
void GameManager::PlayVibration(Vibration strength) {
  constexpr std::array kMilliseconds = {kLightVibrationMs, 100, 500};
  if (IsVibration) AndroidVibration(kMilliseconds.at(static_cast<std::size_t>(strength)));
}

void GameManager::AndroidVibration(int milliseconds) {
  const double now = Clock::RealTime();
  // A dropped vibration does not move lastVibration, so a quick run of light ones is thinned out,
  // not silenced. After one at 10.000 s, another at 10.015 is dropped and one at 10.021 is felt.
  // Stronger ones pass at any spacing.
  if (milliseconds == kLightVibrationMs && lastVibration && now - *lastVibration < kVibrationGap) return;
  lastVibration = now;
  Device::Vibrate(std::chrono::milliseconds(milliseconds));
}
