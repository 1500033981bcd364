// The hub's own life: its frame, its messages, and the two watches that send the game back to the boot scene.

#include "shell/hub/MainUIManager.h"

#include "data/Account.h"
#include "data/Badges.h"
#include "data/Box.h"
#include "data/Deck.h"
#include "data/Items.h"
#include "data/Reward.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameSoundController.h"
#include "foundation/qxJsonTable.h"
#include "foundation/qxUtil.h"
#include "net/api/Account.h"
#include "net/api/HttpRequest.h"
#include "net/api/Shop.h"
#include "screens/reward/OpenReward.h"
#include "shell/home/Home.h"
#include "shell/home/HomeStage.h"
#include "shell/hub/MainBottomBar.h"
#include "shell/hub/TopBar.h"
#include "shell/popup/MessagePopup.h"
#include "shell/popup/ToastUI.h"
#include "shell/tutorial/UITutorial.h"

REGISTER_COMPONENT(MainUIManager);

using OV::Data::Account;
using OV::Http::HttpRequest;

namespace {

constexpr int kServiceChanged = 107, kNotEnoughGold = 1101, kNotEnoughGems = 1102;  // rows of "OS_error_Lang"
constexpr int kPurchaseGranted = 2000;  // "OS_error_Lang" holds the shop's thanks too
constexpr float kServiceCheckDelay = 0.1f, kRevealPollSeconds = 1;
constexpr TimeSpan kSeasonGrace(10);
constexpr int kChestStep = 1, kAfterChestStep = 2;  // the first chest's offer, then the first course

}  // namespace

void MainUIManager::Describe(Fields& fields) {
  fields.FIELD(mainPageArr).FIELD(homePage).FIELD(chapterPage).FIELD(pvpPage).FIELD(tourPage).FIELD(championship);
  fields.FIELD(battlePassPage).FIELD(pvpBag).FIELD(chapterSearch).FIELD(spinPage).FIELD(selectSkinPage);
  fields.FIELD(flyingRewardPage).FIELD(openReward).FIELD(backGroundImg).FIELD(bgBlack).FIELD(bgBlack2);
  fields.FIELD(topUI).FIELD(bottomBar).FIELD(homeStage).FIELD(tutorialObj).FIELD(messagePopup).FIELD(gotoshopPopup);
  fields.FIELD(toast);
  fields.FIELD(pageGroup).FIELD(popups).FIELD(panelLoading).FIELD(effectPanel).FIELD(toGem).FIELD(toGold).FIELD(toBag);
  fields.FIELD(gemIcon).FIELD(goldIcon).FIELD(fxUpgrade).FIELD(fxSpin).FIELD(fxSpinSelect);
  fields.ACTION(OnMainPageChosen).ACTION(OnMainBottomPVP).ACTION(OnMainBottomClan).ACTION(OnPlayButtonClick);
  fields.ACTION(OnReleasePlus).ACTION(OpenPopupStaminaPopup).ACTION(OpenPopupTicketPopup).ACTION(TutorialDone);
}

void MainUIManager::OnCreate() {
  HttpRequest::requestSent.Connect(this, [this] { ShowLoading(); });
  HttpRequest::requestEnded.Connect(this, [this] { HideLoading(); });
  HttpRequest::maintenanceSeen.Connect(this,
                                       [this] { After(kServiceCheckDelay, [this] { StartCheckServerState(); }); });
  OV::Data::Badges::changed.Connect(this, [this] { UpdateAlarm(); });
  OV::Http::ShopRes::purchased.Connect(this, [this] { homePage->InitButtons(); });
}

void MainUIManager::OnStart() {
  OV::Data::Deck::currentDeckType = OV::Data::DeckType::PVP;
  TopUIFirstSetting();
  InitBottom();
  UpdateMainUICharacter();
  ShowTutorial(true);
  LeadOnTutorial();
  qxUtil::SetAllTextWithLang(node);
  ReadAheadPictures();
}

// The bag, the stadiums and a slot's chest show a picture of every item, stadium and chest when they first open. Asking
// for them now has them decoded in the background while the player looks at the home page, so that first frame need not
// wait.
void MainUIManager::ReadAheadPictures() {
  using namespace OV::Data;
  for (const Character& golfer : CharacterList::list) LoadSpriteCharacterSkin(golfer.itemId, golfer.skinId);
  for (const GolfClub& club : GolfClubList::list) LoadThumSprite(SpriteClub, club.itemId);
  for (const GolfBall& ball : GolfBallList::list) LoadThumSprite(SpriteBall, ball.itemId);
  for (const BoxInfo& slot : Box::list) LoadThumSprite(SpriteChestMiddle, slot.boxId);
  for (int stadium = 1; LoadThumSprite(SpriteChapter, stadium); ++stadium) LoadThumSprite(SpriteChapterTop, stadium);
}

void MainUIManager::OnFrame() { WatchSeasonEnd(); }

void MainUIManager::TopUIFirstSetting() { topUI->Redraw(); }

void MainUIManager::UpdateGemCoin() { topUI->StartCounting(); }

void MainUIManager::UpdateStamina() { topUI->UpdateStamina(); }

void MainUIManager::InitBottom() { bottomBar->Redraw(); }

void MainUIManager::UpdateMainUICharacter() {
  if (OV::Data::Deck::currentDeckType == OV::Data::DeckType::PVP) homeStage->ShowDeck();
}

void MainUIManager::UpdateAlarm() {
  homePage->UpdateAlarm();
  bottomBar->UpdateBadges();
  homePage->UpdateBattlePassAlarm();
}

void MainUIManager::ShowMainPage(MainPage page) {
  bottomBar->Select(page);
  HideAllPageGroup();
}

void MainUIManager::OnMainPageChosen(int page) {
  for (int other = 0; other < kMainPageCount; ++other) {
    if (other != page) mainPageArr[other]->SetActive(false);
  }
  mainPageArr.at(page)->SetActive(true);
}

void MainUIManager::OnMainBottomPVP() {
  Account::level >= Account::unlockLevelPVP ? OnMainPageChosen(kRankPage) : ShowMainPage(kHomePage);
}

void MainUIManager::OnMainBottomClan() {
  if (Account::level >= Account::unlockLevelClan) OpenPopupMessage(Localized("Main_Lang", "UPDATE_LATER"));
}

void MainUIManager::OnPlayButtonClick() { GameSoundController::PlayEffect("btn_normal"); }

void MainUIManager::OnReleasePlus(int kind) {
  ScrollShopTo(kind + 1);
  ShowMainPage(kShopPage);
}

void MainUIManager::HideAllPageGroup() {
  for (Node* page : std::vector(pageGroup->Children())) page->SetActive(false);
}

void MainUIManager::ShowLoading() { panelLoading->SetActive(true); }

void MainUIManager::HideLoading() { panelLoading->SetActive(false); }

void MainUIManager::ShowTutorial(bool isShow) {
  if (Account::tutorial_step > 1) return;
  tutorialObj->Init();
  tutorialObj->ShowSteps(Account::tutorial_step, isShow);
}

// The step and what the tutorial still owes are the server's, so a game started again at any point of the tutorial
// finds its way on from there: to the chest (ShowTutorial), to the offer that follows the first chest, to the first
// course, or to the finish.
void MainUIManager::LeadOnTutorial() {
  const bool hasChest = std::ranges::any_of(OV::Data::Box::list, [](const auto& slot) { return slot.boxId != 0; });
  if (Account::tutorial_step == kChestStep && !hasChest) {
    // The first chest was opened, and its step was lost with the game.
    ShowTutorial(false);
    Account::tutorial_step = kAfterChestStep;
    return OV::Http::Account::IncreaseTutorialStep(Guard([this](int, const std::string&) { OfferTutorialChest(); }));
  }
  if (Account::tutorial_step == kAfterChestStep) return OfferTutorialChest();
  if (UITutorial::OwesFirstCourse()) return LeadToFirstCourse();
  if (Account::IsTutorialDone() && Account::tutorial_reward > 0) TutorialDone();
}

// The reveal of the first chest went with the game; its offer of one more is what came next.
void MainUIManager::OfferTutorialChest() {
  if (OV::Data::Reward::list.empty()) OV::Data::Reward::chestId = 0;
  openReward->SetTicket(RewardType::None);
  openReward->SetActive(true);
}

// After the first chest the overlay leads through the play button to the first course; the finish pays the tutorial
// when the player is back from that course.
void MainUIManager::LeadToFirstCourse() {
  if (!UITutorial::OwesFirstCourse()) return;
  tutorialObj->Init();
  tutorialObj->ShowSteps(kAfterChestStep, true);
}

bool MainUIManager::IsGuiding() const { return tutorialObj->IsActive(); }

void MainUIManager::TutorialDone() {
  bottomBar->Unlock();
  ShowMainPage(kHomePage);
  OpenPopup("TutorialFInishPopup");
}

void MainUIManager::OpenPopupMessage(const std::string& msg, Action cbOk, bool bShowClose) {
  messagePopup->Open(msg, MessagePopup::kOk, std::move(cbOk));
  messagePopup->ShowCloseButton(bShowClose);
}

void MainUIManager::OpenPopupMessageYesNo(const std::string& msg, Action cbOk, Action cbNo) {
  messagePopup->Open(msg, MessagePopup::kOkCancel, std::move(cbOk), std::move(cbNo));
}

void MainUIManager::OpenPopupMessageConfirm(const std::string& msg, Action cbOk, bool bShowClose) {
  OpenPopupMessage(msg, std::move(cbOk), bShowClose);
  messagePopup->SetBtnOkName(Localized("Common_Lang", "CONFIRM"));
}

void MainUIManager::OpenPopupError(int err, Action cbOk) {
  GameSoundController::PlayEffect("error");
  OpenPopupMessage(MessagePopup::ErrorText(err), std::move(cbOk));
}

// Good news in the table of failures: it comes without the failure's sound.
void MainUIManager::OpenPopupPurchased() { OpenPopupMessage(MessagePopup::ErrorText(kPurchaseGranted)); }

void MainUIManager::ShowToast(const std::string& msg) {
  toast->node->At<Text>("Label")->SetText(msg);
  toast->ShowToast();
}

bool MainUIManager::ShowIfError(int err) {
  if (err > 0) OpenPopupError(err);
  return err > 0;
}

bool MainUIManager::CheckPrice(int type, int price) {
  const auto fallsShort = [&](RewardType currency, std::uint64_t balance) {
    return type == static_cast<int>(currency) && std::cmp_less(balance, price);
  };
  return !ShowIfError(fallsShort(RewardType::Gold, Account::coin) ? kNotEnoughGold
                      : fallsShort(RewardType::Gem, Account::gem) ? kNotEnoughGems
                                                                  : 0);
}

void MainUIManager::OpenPopupGoToShopPopup(RewardType type) {
  const bool isGem = type == RewardType::Gem;
  gotoshopPopup->Open(Localized("Popup_Lang", isGem ? "DSC_NOT_ENOUGH_GEM_1" : "DSC_NOT_ENOUGH_GOLD_1"),
                      MessagePopup::kOk, [this, isGem] { OnReleasePlus(isGem ? 0 : 1); });
}

void MainUIManager::Restart() {
  if (const auto hub = Instance()) hub->isLeaving = true;
  Tween::KillAll();
  Scenes::Load(0);
}

void MainUIManager::WatchSeasonEnd() {
  if (isSeasonEnd || chapterSearch->IsActive() || Dates::Until(Account::seasonEndTime) >= -kSeasonGrace) return;
  isSeasonEnd = true;
  OpenPopupMessage(Localized("Main_Lang", "SEASON_END"), Restart, false);
}

void MainUIManager::StartCheckServerState() { Start(CheckServerState()); }

Routine MainUIManager::CheckServerState() {
  if (HttpRequest::_serviceState == HttpRequest::kServiceOpen) co_return;
  while (!OV::Data::Reward::list.empty()) co_await Seconds(kRevealPollSeconds);
  OpenPopupMessage(MessagePopup::ErrorText(kServiceChanged), [] {
    HttpRequest::_serviceState = HttpRequest::kServiceOpen;
    Restart();
  });
}
