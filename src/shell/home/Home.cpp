/*
 * Draws the lobby page from the shared state in OV::Data and turns its buttons into calls on the
 * hub. Start-up does the one-time work, enabling the page redraws what may have changed while it
 * was hidden, and the frame step polls what changes with time: the glints, the free chest and the
 * battle pass. Most buttons open a page or popup at once, but the free chest and the championship
 * wait for an answer from the server first. The greeting popups are held back while a reward is
 * being revealed, and chainIsOwed remembers that they are still due. Looping tweens are stopped
 * before they are started again, because the redraw methods can run many times.
 */
#include "shell/home/Home.h"

#include "data/Account.h"
#include "data/AdReward.h"
#include "data/BattlePass.h"
#include "data/Box.h"
#include "data/DailyMission.h"
#include "data/Deck.h"
#include "data/GiftBox.h"
#include "data/MailBox.h"
#include "data/Reward.h"
#include "data/Tour.h"
#include "engine/core/Clock.h"
#include "engine/ui/Ui.h"
#include "foundation/GameSoundController.h"
#include "foundation/qxJsonTable.h"
#include "net/api/AdReward.h"
#include "net/api/Championship.h"
#include "screens/chest/SlotChest.h"
#include "screens/reward/OpenReward.h"
#include "services/Settings.h"
#include "services/StoreReview.h"
#include "shell/home/HomePopupChain.h"
#include "shell/hub/MainBottomButton.h"
#include "shell/hub/MainUIManager.h"
#include "shell/parts/Countdown.h"
#include "shop/OrvantaAdManager.h"

REGISTER_COMPONENT(Home);

namespace Data = OV::Data;

namespace {

constexpr int kModesLevel = 3;  // opens the tours and the championship
constexpr int kLuckyShotGameType = 4;
constexpr int kFreeChestId = 1;
// The id lets SetFreeChestIcon stop this loop alone, leaving other tweens running.
constexpr char kFreeChestTween[] = "FREE_CHEST";
constexpr float kFreeChestScale = 0.75f, kFreeChestSwell = 0.1f, kWaitingAlpha = 0.6f;
constexpr float kGlintFrameSeconds = 0.1f, kGlintRestSeconds = 4;
constexpr float kLockedShakeDegrees = 6, kLockedShakeSeconds = 0.4f;
constexpr float kPulseScale = 1.05f, kPulseRestSeconds = 0.5f;

Handle<MainUIManager> Hub() { return MainUIManager::Instance(); }

// Safe to repeat on the same target: the old loop is killed first, and the scale goes back to 1
// because a loop stopped halfway would leave the target swollen. SetRewardBtnLabel relies on this,
// as it runs at every enabling.
void Pulse(Node* target, float upSeconds, float downSeconds) {
  Tween::KillOn(target);
  target->SetLocalScale(1);
  Tween::Sequence(target)
      .Append(Tween::Scale(target, kPulseScale, upSeconds))
      .Append(Tween::Scale(target, 1, downSeconds))
      .Wait(kPulseRestSeconds)
      .Loop();
}

void SetAlarm(Image* badge, int count) { MainBottomButton::SetAlarm(badge, badge->node->GetInChildren<Text>(), count); }

// The setting is stored before the request, so a player is asked once whatever comes of it. At
// level 1 nothing is stored, which leaves the question open for a later start of the page.
void AskForReviewOnce() {
  if (Data::Account::level <= 1 || Settings::GetInt("RATE_US") != 0) return;
  Settings::SetInt("RATE_US", 1);
  StoreReview::Request();
}

}  // namespace

void Home::Describe(Fields& fields) {
  fields.FIELD(chestList).FIELD(myProfile).FIELD(nickTxt).FIELD(freeChest).FIELD(freeChestTxt).FIELD(freeChestFx);
  fields.FIELD(btn_free).FIELD(btn_ad).FIELD(labelFree).FIELD(dailyGaugeImg).FIELD(dailyFxImg).FIELD(tourText);
  fields.FIELD(btn_battlepass).FIELD(battlePassGauge).FIELD(battleGauge).FIELD(battleGaugeTxt).FIELD(battleNumTxt);
  fields.FIELD(battleNumberCheck).FIELD(battleMoveIcon).FIELD(openTimeTxt).FIELD(battlePassAlarmImg);
  fields.FIELD(btnChampionship).FIELD(btnTour).FIELD(lockedModes).FIELD(btnNoAds);
  fields.FIELD(alarmDaily).FIELD(alarmGift).FIELD(alarmMail).FIELD(animatorObj).FIELD(bpAnimatorObj).FIELD(aniSprites);
  fields.ACTION(OnFreeChestRelease).ACTION(OnFreeRewardRelease).ACTION(OnDaliyMissionRelease).ACTION(OnGiftRelease);
  fields.ACTION(OnMailRelease).ACTION(OnOptionRelease).ACTION(OnProfileRelease).ACTION(OnEnterPVP).ACTION(OnNoAds);
  fields.ACTION(OnEnterChampionship).ACTION(OnEnterTourPage).ACTION(OnEnterLuckyShot).ACTION(OnEnterBattlePass);
  fields.ACTION(OnTourLocked).ACTION(OnChampionshipLocked);
}

void Home::OnStart() {
  Data::Deck::currentDeckType = Data::DeckType::PVP;
  SetSlotList();
  OpenHomePopups();
  Pulse(battleMoveIcon, 0.5f, 0.2f);
  InitButtons();
  AskForReviewOnce();
}

void Home::OnEnable() {
  SetRewardBtnLabel();
  SetChapterInfo();
  Hub()->backGroundImg->SetActive(false);
  SetProfileThum();
  Hub()->UpdateAlarm();
  SetDailyMissionBanner();
  SetFreeChestIcon(Data::AdReward::freeBoxAvailable);
  Hub()->OpenFlyingRewardPage();
}

void Home::OnDisable() {
  if (IsActive()) return;  // the whole lobby is going
  Hub()->backGroundImg->SetActive(true);
  Hub()->HideFlyingRewardPage();
}

// These are polled because no call here announces their change: a countdown runs out or a season
// flag flips while the page is simply standing open.
void Home::OnFrame() {
  AnimateGlints();
  UpdateFreeChest();
  SetBattlePassBtn();
  nickTxt->SetPlainText(Data::Account::nick);  // a rename changes it under a popup
}

// Slot ids count from 1 and the array from 0, so id 4 is chestList[3], while 0 and 5 give an empty
// handle that callers must test.
Handle<SlotChest> Home::Slot(int slotId) const {
  return slotId >= 1 && slotId <= std::ssize(chestList) ? chestList[slotId - 1] : nullptr;
}

// A running reveal turns the call into a debt instead of dropping it. When the hub is leaving,
// nothing is opened and an existing debt is left as it is.
void Home::OpenHomePopups() {
  if (Hub()->IsLeaving()) return;
  chainIsOwed = Hub()->openReward->IsActive();
  if (!chainIsOwed) HomePopupChain::OpenNext(*Hub());
}

// Goes through OpenHomePopups again rather than straight to the chain, so if a reveal is still
// active the debt simply stays. Without a debt the call does nothing.
void Home::ResumeHomePopups() {
  if (chainIsOwed) OpenHomePopups();
}

void Home::SetSlotList() {
  // Boxes whose slot id has no place on the page are skipped.
  for (const Data::BoxInfo& box : Data::Box::list) {
    if (const auto slot = Slot(box.slotId)) slot->SetInfo(box.slotId);
  }
}

void Home::SetRewardBtnLabel() {
  // Only the first entry decides between the free and the ad button; an empty list counts as not
  // free, and the test for it must come before front().
  const bool isFree = !Data::AdReward::list.empty() && Data::AdReward::list.front().available;
  btn_free->SetActive(isFree);
  btn_ad->SetActive(!isFree);
  if (isFree) Pulse(labelFree, 0.2f, 0.8f);
}

void Home::SetChapterInfo() {
  // With no tour available the label falls back to chapter 1.
  const Data::TourInfo* tour = Data::Tour::GetLastAvailable();
  tourText->SetText(Format("{0} {1}", Localized("Main_Lang", "TOUR"), tour ? tour->chapter : 1));
}

void Home::SetProfileThum() {
  MainUIManager::SetProfileThum(myProfile, Data::Account::profileThum, Data::Account::facebookId);
}

// Once the reward has been collected the gauge drops to 0, whatever the points are. The effect
// shows only between reaching the needed points and collecting: with 100 needed, 99 points show no
// effect and 100 do.
void Home::SetDailyMissionBanner() {
  using Missions = Data::DailyMission;
  dailyGaugeImg->SetFill(Missions::pointRewardGained ? 0 : Missions::point, Missions::pointRewardNeedValue);
  dailyFxImg->SetActive(!Missions::pointRewardGained && Missions::point >= Missions::pointRewardNeedValue);
}

// Stops the old loop and restores the resting scale before anything else, so both states start
// from the same look. When the chest is ready it swells from 0.75 to 0.85 and back. When it isn't,
// the text is left alone here, since UpdateFreeChest writes the countdown into it.
void Home::SetFreeChestIcon(bool canOpenB) {
  Tween::KillId(kFreeChestTween);
  freeChest->color.a = canOpenB ? 1 : kWaitingAlpha;
  freeChest->node->SetLocalScale(kFreeChestScale);
  freeChestFx->SetActive(canOpenB);
  if (!canOpenB) return;
  freeChestTxt->SetText(Localized("Main_Lang", "FREE_CHEST"));
  Tween::Sequence(this)
      .Wait(0.4f)
      .Append(Tween::Scale(freeChest, kFreeChestScale + kFreeChestSwell, 0.3f))
      .Append(Tween::Scale(freeChest, kFreeChestScale, 0.7f))
      .Loop()
      .Id(kFreeChestTween);
}

void Home::InitButtons() {
  // The real buttons and the locked tiles exclude each other: level 2 sees only the tiles, level 3
  // only the buttons.
  const bool hasModes = Data::Account::level >= kModesLevel;
  btnChampionship->SetActive(hasModes);
  btnTour->SetActive(hasModes);
  lockedModes->SetActive(!hasModes);
  // Each child of lockedModes is expected to hold a text at this path, so a new tile needs the
  // same layout.
  for (Node* mode : lockedModes->Children())
    mode->At<Text>("Unlocks/Level/Value")->SetText(Localized("Main_Lang", "HOME_UNLOCKS_AT", kModesLevel));
  // The button stays visible while there is no ad manager to say that the player is premium.
  btnNoAds->SetActive(!OrvantaAdManager::Instance || !OrvantaAdManager::Instance->IsPremium());
}

void Home::UpdateAlarm() {
  SetAlarm(alarmDaily, Data::DailyMission::GetCompleteCount());
  SetAlarm(alarmGift, Data::GiftBox::GetGiftCount());
  SetAlarm(alarmMail, static_cast<int>(Data::MailBox::list.size()));
}

// A row raises the badge if its step has been reached and its free reward flag is unset, or its
// pass reward flag is unset and the pass was bought. At step 3, a row for step 2 with only the
// free flag set counts for buyers alone; a row for step 4 counts for nobody. The badge gets 1
// however many rows qualify.
void Home::UpdateBattlePassAlarm() {
  using Pass = Data::BattlePass;
  const bool hasGift = std::ranges::any_of(Pass::list, [](const Data::BattlePassInfo& row) {
    return row.step <= Pass::step && (!row.freeReward || (Pass::buyBattlepass && !row.passReward));
  });
  SetAlarm(battlePassAlarmImg, hasGift ? 1 : 0);
}

// One timer serves both the frames and the rest between runs. Each frame sets it back to 0, so it
// can pass the 4 second rest only after srNum has reached lastFrame; then the run starts over.
void Home::AnimateGlints() {
  // The size is cast before the subtraction, so an empty list gives -1 and the frame branch, which
  // indexes the list, is never entered.
  const int lastFrame = static_cast<int>(aniSprites.size()) - 1;
  timerNum += Clock::Delta();
  if (timerNum > kGlintFrameSeconds && srNum < lastFrame) {
    for (Image* glint : {animatorObj, bpAnimatorObj}) {
      glint->sprite = aniSprites[srNum];
      glint->SetActive(srNum + 1 < lastFrame);
    }
    ++srNum;
    timerNum = 0;
  }
  if (timerNum > kGlintRestSeconds) {
    srNum = 0;
    timerNum = 0;
  }
}

void Home::UpdateFreeChest() {
  if (Data::AdReward::freeBoxAvailable) return;
  const std::string& readyAt = Data::AdReward::freeBoxRemainTime;
  // A time that can't be parsed counts as still waiting, so a missing or broken value never makes
  // the chest ready.
  if (!Dates::Parse(readyAt) || Dates::Until(readyAt).count() > 0)
    return freeChestTxt->SetText(Countdown::TextFor(readyAt));
  // Setting the shared flag makes the next frames return at the top; otherwise the icon's tween
  // would be restarted at every frame.
  Data::AdReward::freeBoxAvailable = true;
  SetFreeChestIcon(true);
}

// Outside a season only the countdown is refreshed, and the number and gauge keep their last
// contents. An empty countdown text also drops the label, so no bare prefix is left standing.
void Home::SetBattlePassBtn() {
  using Pass = Data::BattlePass;
  btn_battlepass->interactable = Pass::isSeasonActive;
  battlePassGauge->SetActive(Pass::isSeasonActive);
  const std::string wait = Pass::isSeasonActive ? "" : Countdown::TextFor(Pass::seasonBeginTime);
  openTimeTxt->SetText(wait.empty() ? wait : Localized("Common_Lang", "REMAIN_TIME") + " : " + wait);
  if (!Pass::isSeasonActive) return;

  // Complete means that the step has reached the number of rows: with 30 rows, step 29 shows its
  // number and gauge, and step 30 shows the check mark and a full bar.
  const bool isComplete = Pass::step >= std::ssize(Pass::list);
  battleNumTxt->SetText(isComplete ? "" : std::to_string(Pass::step));
  battleNumberCheck->SetActive(isComplete);
  if (isComplete) {
    battleGauge->fill = 1;
    battleGaugeTxt->SetText(Localized("Common_Lang", "COMPLETE"));
  } else {
    MainUIManager::SetGauge(battleGaugeTxt, battleGauge, Pass::point, Pass::maxPoint);
  }
}

void Home::OnFreeChestRelease() {
  if (!Data::AdReward::freeBoxAvailable) return;
  // On an error the callback ends early, so the chest keeps its ready look and can be pressed
  // again.
  OV::Http::AdReward::GetFreeBox(Guard([this](int err, const std::string&) {
    if (Hub()->ShowIfError(err)) return;
    Data::Reward::chestId = kFreeChestId;
    Hub()->OpenRewardOpen();
    SetFreeChestIcon(false);
  }));
}

void Home::OnFreeRewardRelease() { Hub()->OpenPopup("FreeRewardPopup"); }

void Home::OnDaliyMissionRelease() { Hub()->OpenPopup("DailyMissionPopup"); }

void Home::OnGiftRelease() { Hub()->OpenPopupGiftBox(0); }

void Home::OnMailRelease() { Hub()->OpenPopupGiftBox(1); }

void Home::OnProfileRelease() { Hub()->OpenPopup("MyPagePopup"); }

void Home::OnEnterPVP() { Hub()->pvpPage->SetActive(true); }

void Home::OnEnterTourPage() { Hub()->tourPage->SetActive(true); }

void Home::OnEnterBattlePass() { Hub()->battlePassPage->SetActive(true); }

void Home::OnEnterChampionship() {
  // The page is activated only once the request has returned without an error. The callback
  // captures nothing, so it doesn't depend on this page.
  OV::Http::Championship::GetInfo([](int err, const std::string&) {
    if (!Hub()->ShowIfError(err)) Hub()->championship->SetActive(true);
  });
}

void Home::OnEnterLuckyShot() {
  // The game type is stored before the load begins, so it is already in the settings when the next
  // scene comes up.
  Settings::SetInt("GameType", kLuckyShotGameType);
  Hub()->ShowLoading();
  Scenes::LoadInBackground("Loading");
}

void Home::OnTourLocked() { SayWhenModeOpens("LockedTour", "HOME_WORLD_TOUR"); }

void Home::OnChampionshipLocked() { SayWhenModeOpens("LockedChampionship", "HOME_CHAMPIONSHIP"); }

// A locked tile shakes its head and says when it opens, so that a new player knows it is not broken.
void Home::SayWhenModeOpens(const char* tile, const char* modeKey) {
  Node* locked = lockedModes->Find(tile);
  // Tapping again during a shake would otherwise start from a tilted tile, and the tilt could
  // stay; so the old shake is killed and the rotation cleared first.
  Tween::KillOn(locked);
  locked->SetLocalEuler({0, 0, 0});
  Tween::PunchRotation(locked, {0, 0, kLockedShakeDegrees}, kLockedShakeSeconds);
  GameSoundController::PlayEffect("error");
  Hub()->ShowToast(Localized("Main_Lang", "HOME_MODE_LOCKED", Localized("Main_Lang", modeKey), kModesLevel));
}

void Home::OnNoAds() { Hub()->OpenPopupStarterPackForce(); }
