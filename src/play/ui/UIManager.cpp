/*
 * Serves as the match's HUD: game code and the smaller popups call it to show names, bars, timers,
 * wind, distances and popups, and it passes each call to the component concerned. OnCreate
 * publishes the shared Instance and finds the popups that Describe does not bind. InitTopBar picks
 * the head-to-head or the single-player bar, and later calls rely on that choice. TaptoContinueBTN
 * is the way out of a match, ending in a scene load.
 */
#include "play/ui/UIManager.h"

#include "data/Account.h"
#include "data/Skill.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "foundation/effects/BillboardUI.h"
#include "foundation/qxJsonTable.h"
#include "foundation/qxUtil.h"
#include "net/match/NetworkManager.h"
#include "net/match/PVPManager.h"
#include "play/ui/Display.h"
#include "play/ui/GameScoreBoard.h"
#include "play/ui/HoleInBonus.h"
#include "play/ui/InGameResultPanel.h"
#include "play/ui/ItemPopup.h"
#include "play/ui/LifeUI.h"
#include "play/ui/LuckyShotPopup.h"
#include "play/ui/LuckyShotRewardPopup.h"
#include "play/ui/PlayChestPopup.h"
#include "play/ui/PlayScoreBoard.h"
#include "play/ui/ShootOutBallDistance.h"
#include "play/ui/StageStartTitlePopup.h"
#include "play/ui/TourPausePopup.h"
#include "play/ui/TutorialPopup.h"
#include "play/ui/TutorialTipPopup.h"
#include "play/ui/WindInformationPopup.h"
#include "play/ui/WindUI.h"
#include "play/ui/WorldCharacterChangePopup.h"
#include "play/ui/WorldPausePopup.h"
#include "play/ui/WorldTimerLabel.h"
#include "screens/spin/Spin.h"
#include "services/Links.h"
#include "services/signin/SignInService.h"
#include "shell/popup/MessagePopup.h"
#include "shop/OrvantaAdManager.h"

using namespace Display;

REGISTER_COMPONENT(UIManager);

namespace {

constexpr int kBootScene = 0;
constexpr int kCountdownFrom = 10;  // seconds
// How far above its place the top bar is parked when hidden, and the time it takes to move.
constexpr float kTopBarLift = 547, kTopBarSeconds = 0.3f;
constexpr float kPlayTimeHeight = 80;

}  // namespace

void UIManager::Describe(Fields& fields) {
  fields.FIELD(_rectTransform).FIELD(matchOverlays).FIELD(_mainPanel).FIELD(_playPanel).FIELD(_LoadingUIObject);
  fields.FIELD(_slingShotBoard).FIELD(_touchBallCont).FIELD(powerLevelLabel).FIELD(_retryBTNObj).FIELD(lookIconObject);
  fields.FIELD(slingZone).FIELD(pullHint).FIELD(pullHintLabel);
  fields.FIELD(tutorialSkipObj).FIELD(_handGuideObj).FIELD(_AccuTutorialObj).FIELD(tutorialPopup).FIELD(tutorialTip);
  fields.FIELD(_playerNameInGameUI).FIELD(_rivalNameInGameUI);
  fields.FIELD(m_DevMapText).FIELD(m_DevAngleText).FIELD(m_DevAIText).FIELD(developerReadOuts);

  fields.FIELD(_TopBarTransform).FIELD(normalTopbarObj).FIELD(playScoreBoard).FIELD(rivalScoreBoard);
  fields.FIELD(_CurrentRoundRootObj)
      .FIELD(_stageHoleLabel)
      .FIELD(_TimerObject)
      .FIELD(_TimerSlider)
      .FIELD(_TimerLabel)
      .FIELD(countdown);
  fields.FIELD(worldShipTopbarObj).FIELD(worldplayScoreBoard).FIELD(worldTimerLabel).FIELD(bestLabelObj);
  fields.FIELD(worldStageSlider).FIELD(worldStageNumLabel).FIELD(worldStageLastHoleLabel).FIELD(worldStageHolBG);
  fields.FIELD(windUI).FIELD(windAlertUI).FIELD(windInformationPopup);

  fields.FIELD(_mainHolePopup).FIELD(_readyGoLabel).FIELD(_holeinonLabelObj).FIELD(GoalBonusUIObject);
  fields.FIELD(_GameScoreBoard).FIELD(_shootOutTitleLabel).FIELD(_shootOutreadyGoLabel);
  fields.FIELD(PlayershootOutBallDistance).FIELD(RivalshootOutBallDistance).OPTIONAL_FIELD(luckyShotCountLabel);
  fields.FIELD(_MyLastBallLabel).FIELD(_MyAllBallUseObject).FIELD(_TimeOutObject).FIELD(wifiMissingAlert);
  fields.FIELD(_RivalFinishiedObj).FIELD(_rivalLostObj).FIELD(_rivalSurrendObj);

  fields.FIELD(itemPopup).FIELD(itemButtonRoot).FIELD(AbilityItemBTN).FIELD(RouletteItemBTN);
  fields.FIELD(itemUsePopup).FIELD(itemUselabel).FIELD(usedItemIcons).FIELD(FXSuperBallObject);

  fields.FIELD(surrendObj).FIELD(worldCharacterCHBTN).FIELD(worldCharacterChangePopup);
  fields.FIELD(tourPausePopup).FIELD(worldPausePopup).FIELD(playChestPopup).FIELD(spinFXs);
  fields.FIELD(inGameResultPanel).FIELD(messagePopup);

  fields.ACTION(OnClickReplay).ACTION(OnClickCharacterChange).ACTION(OnClickGamePause).ACTION(OnClickTutorialSkip);
  fields.ACTION(TaptoContinueBTN).ACTION(OnResetBTN).ACTION(GDPROnclick);
}

void UIManager::OnCreate() {
  Instance = this;
  // These three are looked up among the children, not bound as fields, so they have to sit below
  // this node.
  spin = node->GetInChildren<Spin>(true);
  luckyShotPopup = node->GetInChildren<LuckyShotPopup>(true);
  luckyShotRewardPopup = node->GetInChildren<LuckyShotRewardPopup>(true);
}

void UIManager::OnStart() {
  qxUtil::SetAllTextWithLang(node);
  developerReadOuts->SetActive(Match().isDebug);
}

void UIManager::OnFrame() {
  // Item controls are refreshed only while the hole is in play.
  if (IsPlaying()) ItemsUpdate();
}

void UIManager::ShowInGamePlayerName(bool on) { _playerNameInGameUI->SetActive(on); }

void UIManager::ShowInGameRivalName(bool on) { _rivalNameInGameUI->SetActive(on); }

// The tutorial overrules the caller: the button stays hidden there even when asked for.
void UIManager::ShowWorldCharacterChagneBTN(bool on) { worldCharacterCHBTN->SetActive(on && !Match().IsTutorial); }

// The rival's name appears twice, on the top bar and in the playing field, and both are kept the
// same.
void UIManager::SetNameRival(const std::string& name) {
  rivalScoreBoard->SetName(name);
  _rivalNameInGameUI->SetNameLabel(name);
}

void UIManager::SetPlayerName(const std::string& name) { _playerNameInGameUI->SetNameLabel(name); }

void UIManager::SetHoleRoundLabel(int number) { _stageHoleLabel->SetText(number); }

void UIManager::ShowHoleInformation(int current, int count) {
  ShowMainPanel(true);
  _mainHolePopup->Open(current, count);
  // The score board gets the hole's number here too, so its title matches the popup's.
  _GameScoreBoard->SetTitle(current);
}

void UIManager::InitTopBar(bool isHeadToHead) {
  normalTopbarObj->SetActive(isHeadToHead);
  worldShipTopbarObj->SetActive(!isHeadToHead);
  if (!isHeadToHead) {
    // From here on playScoreBoard means the single-player board, so code that updates scores,
    // lives and portraits need not know which bar is in use. It has to happen before the lives are
    // moved and the portraits drawn below, as both go through this handle.
    playScoreBoard = worldplayScoreBoard;
    playScoreBoard->SetName(OV::Data::Account::nick);
    // Also tells ShowPortraits that there is no rival to draw.
    rivalScoreBoard->SetActive(false);
  }
  // The lives move down by 80 in this mode only, and only once: without livesMoved a second call
  // would lower them by 160. The game type is tested first, so other modes leave the flag alone.
  if (Match()._GameType == GameManager::GameType::WorldShip && !std::exchange(livesMoved, true)) {
    Node* lives = playScoreBoard->_lifeUIs.at(0)->node->Parent();
    lives->SetLocalPosition(lives->LocalPosition() - kUp * kPlayTimeHeight);
  }
  ShowPortraits();
}

void UIManager::ShowPortraits() {
  ShowPlayerPortrait(playScoreBoard->portrait);
  // An inactive rival board means a game without a rival, so the rival's portraits and the score
  // board's are skipped.
  if (!rivalScoreBoard->IsActive()) return;
  ShowRivalPortrait(rivalScoreBoard->portrait);
  ShowPlayerPortrait(_GameScoreBoard->playerPortrait);
  ShowRivalPortrait(_GameScoreBoard->rivalPortrait);
}

void UIManager::ShowTopBar(bool on) {
  TweenManager* tweens = TweenManager::GetSharedInstance();
  // Drops a slide still under way, so that hiding and showing in quick succession doesn't leave
  // two tweens pulling the bar apart.
  tweens->RemoveEaseStop(_TopBarTransform);
  tweens->PositionEase(_TopBarTransform, EaseType::Linear, on ? Vec3(0) : kUp * kTopBarLift, kTopBarSeconds, true);
}

void UIManager::WorldStageLabel(int current, int count) {
  // The cast keeps the fraction: hole 3 of 12 gives 0.25 where whole numbers would give 0. A count
  // of 0 puts the slider at 0 and avoids the division.
  worldStageSlider->SetValueQuietly(count > 0 ? static_cast<float>(current) / count : 0);
  worldStageNumLabel->SetText(current);
  worldStageLastHoleLabel->SetText(count);
  // On the last hole, such as 12 of 12, the knob would cover the end mark, so it is hidden and the
  // end mark's background lights up.
  worldStageNumLabel->node->Parent()->SetActive(current != count);  // the slider's knob
  worldStageHolBG->SetActive(current == count);
  worldTimerLabel->SetActive(Match()._GameType == GameManager::GameType::WorldShip);
}

void UIManager::WorldTimeLabelUpdate(double seconds) { worldTimerLabel->TimeUpdate(seconds); }

void UIManager::TimerUpdate(float fractionLeft) { _TimerSlider->SetFill(fractionLeft, 1); }

void UIManager::TimerLabelUpdate(int secondsLeft) {
  // Above ten seconds nothing happens, not even hiding: a countdown already on screen stays until
  // ShowTimeLabel(false).
  if (secondsLeft > kCountdownFrom) return;
  const std::string seconds = std::to_string(std::max(secondsLeft, 0));
  // Calls that come again within the same second are dropped, or the number would pop and the
  // sound play on each. The active test lets a hidden countdown come back even when its old text
  // matches.
  if (countdown->IsActive() && _TimerLabel->GetText() == seconds) return;
  ShowTimeLabel(true);
  _TimerLabel->SetText(seconds);
  ScaleIn(_TimerLabel->node, 1.5f, 0.2f);
  GameSoundController::PlayEffect("countdown");
}

void UIManager::ShowTimeLabel(bool on) {
  countdown->SetActive(on);
  // The countdown takes the place of the round's label, so exactly one of the two is on.
  _CurrentRoundRootObj->SetActive(!on);
}

void UIManager::ShowWindUI(bool show, Vec3 direction, float power) {
  Log::Debug("WindUI :{}", show);
  windUI->SetActive(show);
  // Direction and power matter only when showing; a hiding call may pass whatever it likes.
  if (show) windUI->Set(direction, power);
}

void UIManager::ShowWindPowerAlert(Vec3 direction, float, float) {
  // Only the direction is used; the two numbers are accepted and ignored.
  windAlertUI->ShotSet(direction);
  Restart(windAlertUI->node);
  GameSoundController::PlayEffect("wind");
}

void UIManager::ShowWindInformationPopup(bool show) { windInformationPopup->SetActive(show); }

void UIManager::ShowShootOutLabel(bool isPlayer, bool on) {
  (isPlayer ? PlayershootOutBallDistance : RivalshootOutBallDistance)->Show(on);
}

void UIManager::ShootLabelUpdate(float playerMetres, float rivalMetres) {
  // The match measures in metres and the labels show yards: 9.144 m becomes 10.00. The canvas goes
  // along so that each label can keep inside its sides.
  PlayershootOutBallDistance->ShowUIUpdate(playerMetres / ShootOutBallDistance::kMetresPerYard, _rectTransform);
  RivalshootOutBallDistance->ShowUIUpdate(rivalMetres / ShootOutBallDistance::kMetresPerYard, _rectTransform);
}

void UIManager::ShowLuckyShot() { luckyShotPopup->Open(); }

void UIManager::ShowLuckyShotUI(bool on) { luckyShotPopup->LuckyShotUIOnOff(on); }

void UIManager::ShowLuckyShotRewardPopUP(int rewardType) { luckyShotRewardPopup->Open(rewardType); }

void UIManager::SetCountLabel(int count) { luckyShotCountLabel->SetText(Format("X {0}", count)); }

void UIManager::OpenMessage(const std::string& text, Action onOk) {
  messagePopup->Open(text, MessagePopup::kOk, std::move(onOk));
  // Comes after Open, and leaves the OK button as the way to answer, so that onOk isn't passed
  // over by closing.
  messagePopup->ShowCloseButton(false);
}

void UIManager::ShowTutorialPopup() { tutorialPopup->Open(); }

void UIManager::ShowSerrendPopup() {
  // The match is marked as surrendered as soon as the offer appears. SurrenderPopup changes the
  // mark to declined if the player goes on before the result.
  Match().IsSurrend = GameManager::kPlayerSurrendered;
  surrendObj->SetActive(true);
  if (Match().IsPvP) Match().TellSurrender();
}

void UIManager::OnClickGamePause() {
  if (!IsPlaying()) return;
  // Each of these two game types has its own pause popup; in the others the button does nothing.
  if (Match()._GameType == GameManager::GameType::WorldShip) worldPausePopup->SetActive(true);
  if (Match()._GameType == GameManager::GameType::Stage) tourPausePopup->SetActive(true);
}

void UIManager::OnClickCharacterChange() {
  if (!IsPlaying()) return;
  worldCharacterChangePopup->Open();
  // Only a world-ship stage stops while the player chooses; elsewhere the game runs on.
  if (Match().IsWorldShipStage) Pause();
}

void UIManager::CharacterChangeClose() { worldCharacterChangePopup->SetActive(false); }

void UIManager::OpenSpin(int kind) {
  isSpin = true;
  spin->SetActive(true);
  for (Node* effect : spinFXs) effect->SetActive(true);
  // The spin calls CloseSpin back, which clears isSpin and the effects, so isSpin holds from here
  // until then.
  spin->SetInfo(kind, Guard(&UIManager::CloseSpin));
}

void UIManager::CloseSpin() {
  isSpin = false;
  for (Node* effect : spinFXs) effect->SetActive(false);
  // With no skills loaded there is nothing for the spin's result to be applied to, so the step is
  // left out.
  if (!OV::Data::Skill::skills.empty()) SetRoulletSkill(false);
}

void UIManager::TaptoContinueBTN() {
  using OV::Data::Account;
  // The match is over for this player, so the connection goes before the ad and the scene change.
  NetworkManager::Instance()->DisconnectServer();
  // An ad needs both the level and a fitting end. With a threshold of 5, a level 4 player sees
  // none, and a level 5 player sees one after a world-ship stage or a cleared result, but not
  // after another failed game.
  const bool isAdDue =
      Account::level >= Account::interstitial_level && (Match().IsWorldShipStage || inGameResultPanel->IsClear);
  // The callback is empty and the manager may be absent: leaving the match never depends on the
  // ad.
  if (isAdDue && OrvantaAdManager::Instance) OrvantaAdManager::Instance->ShowInterstitial({});
  OnResetBTN();
}

// Also bound as an action of its own, and then it reloads without the disconnect or the ad.
void UIManager::OnResetBTN() { Scenes::Load(kBootScene); }

void UIManager::GDPROnclick() { Links::OpenPage(SignIn::Setting("PrivacyPolicyUrl"), qxJsonTable::getLocalCode()); }
