/*
 * Runs the reveal as a chain of timed animations and taps. Becoming active calls SetInfo, which
 * picks one of three starts: a single ticket, a chest drop, or the first card at once. OnRelease
 * ends ticket mode, opens a closed chest, or moves on through Reward::list with ShowReward, which
 * at the end closes or offers one more chest. The timelines share one id, so Clear can stop them
 * together, and itemNum and bChestOpen record how far the reveal has come.
 */
#include "screens/reward/OpenReward.h"

#include "data/Account.h"
#include "data/AdReward.h"
#include "engine/ui/Ui.h"
#include "foundation/FirstValues.h"
#include "foundation/GameSoundController.h"
#include "foundation/qxJsonTable.h"
#include "net/api/Account.h"
#include "net/api/AdReward.h"
#include "screens/reward/RewardCards.h"
#include "screens/reward/RewardChest.h"
#include "shell/home/Home.h"
#include "shell/hub/MainUIManager.h"
#include "shop/OrvantaAdManager.h"

REGISTER_COMPONENT(OpenReward);

using OV::Data::Account;
using OV::Data::AdReward;
using OV::Data::Reward;
using OV::Data::RewardInfo;
using OV::Data::RewardType;

namespace {

constexpr char kTweenId[] = "OpenReward";
constexpr char kTapToOpen[] = "Common_Lang/TAP_TO_OPEN", kTapToContinue[] = "Common_Lang/TAP_TO_CONTINUE";
constexpr int kOneMoreChest = 1;
constexpr int kOneMoreTutorialStep = 2;
constexpr int kFirstRareGrade = 4;

// An "At" is seconds from the tap.
constexpr float kLandAt = 0.35f, kOpenHintAt = 0.6f;
constexpr float kChestGlowAt = 0.3f, kFlashAt = 0.7f, kFlashSeconds = 0.3f;
// With these lengths a card lands at 0.3 s, faces the player at 0.6, has swollen by 0.75 and
// settles at 0.8. The burst at 0.65 therefore falls in the swell, and the glow at 0.85 comes just
// after the card rests.
constexpr float kFallSeconds = 0.3f, kTurnSeconds = 0.3f, kSwellSeconds = 0.15f, kSettleSeconds = 0.05f;
constexpr float kCardBurstAt = 0.65f, kCardGlowAt = 0.85f;
constexpr float kTutorialOfferAt = 1, kOfferSlideSeconds = 0.3f;

constexpr float kSwellScale = 1.5f, kShownScale = 1.2f;
constexpr float kOffScreen = 2000;  // canvas units
const Vec3 kHalfTurn(0, 180, 0);

Handle<MainUIManager> Hub() { return MainUIManager::Instance(); }

// Shows it from behind, where nothing of it is drawn, and turns it to the player.
Tween TurnUp(Node* card) {
  // The card is switched on while the sequence is being built, before its own turn begins, so it
  // must already face away. The turn then runs from -180 degrees through -90, edge on, to 0.
  card->SetLocalEuler(-kHalfTurn);
  card->SetLocalScale(1);
  card->SetActive(true);
  return Tween::Number(card, -1, 0, kTurnSeconds, [card](float turn) { card->SetLocalEuler(kHalfTurn * turn); })
      .Eased(Ease::Linear);
}

}  // namespace

void OpenReward::Describe(Fields& fields) {
  fields.FIELD(chest).FIELD(cards).FIELD(imgCardBack).FIELD(imgFlash).FIELD(barRefund).FIELD(btn);
  fields.FIELD(fxChestOpen).FIELD(fxCardOpen1).FIELD(fxCardIdle1).FIELD(fxCardOpen2).FIELD(fxCardIdle2);
  fields.FIELD(textItemNum).FIELD(numTxt).FIELD(counterBar).FIELD(labelBar_item).FIELD(tapHint);
  fields.FIELD(groupOneMore).FIELD(txtOneMoreCount).FIELD(tutorialOneMore).FIELD(duplicatePlace).FIELD(refundPlace);
  fields.ACTION(OnRelease).ACTION(OnOneMoreShowAd).ACTION(OnOneMoreItsOK);
}

void OpenReward::SetTicket(RewardType type) {
  // Ignored while the reveal is on screen, so a running one can't change mode. A value below None
  // is stored as None, which means list mode.
  if (!IsActive()) ticketNum = std::max(type, RewardType::None);
}

Tween OpenReward::Timeline() { return Tween::Sequence(this).Id(kTweenId); }

void OpenReward::SetInfo() {
  const bool isTicket = ticketNum != RewardType::None;
  itemNum = 0;
  numTxt->SetText("");
  counterBar->SetActive(true);
  tutorialOneMore->SetActive(false);
  groupOneMore->SetActive(false);
  labelBar_item->SetActive(isTicket);
  btn->SetActive(true);
  AllowTap(true);
  Hub()->ClearGetObjList();
  Hub()->TopUIFirstSetting();
  // After a normal offer's ad the new chest already stands there, dropped by ShowOneMore with
  // bChestOpen false. Only its name and the hint are missing, and going on to Clear would hide it.
  if (std::exchange(skipChestDrop, false)) {
    chest->ShowName(true);
    return ShowTapHint(kTapToOpen);
  }

  Clear();
  bChestOpen = true;
  if (isTicket) {
    ShowCounter(1, 1);
    // The goods themselves when the reply listed them, so that a skin or an emoji shows which one it is.
    const auto granted = std::ranges::find(Reward::list, ticketNum, &RewardInfo::type);
    ShowCardBack(granted != Reward::list.end() ? *granted : RewardInfo{.type = ticketNum});
  } else if (Reward::chestId > 0) {
    ShowChestDrop();
  } else {
    ShowReward();
  }
}

// The hint waits until the chest has landed, and asks for what a tap then does.
void OpenReward::ShowChestDrop(bool named) {
  bChestOpen = false;
  chest->Drop(Reward::chestId, named);
  ShowTapHint(nullptr);
  Timeline().CallAt(kLandAt, [] { GameSoundController::PlayEffect("chest"); }).CallAt(kOpenHintAt, [this] {
    // The player may tap before 0.6 s, and ShowChestOpen doesn't stop this timeline, so an opened
    // chest must not get the hint back. During the offer btn is off, which keeps the hint away
    // too.
    if (btn->IsActive() && !bChestOpen) ShowTapHint(kTapToOpen);
  });
}

void OpenReward::OnRelease() {
  if (ticketNum != RewardType::None) {
    // Only the entries of this type go; other goods stay in the list. Close resets ticketNum, so
    // this has to come first.
    std::erase_if(Reward::list, [this](const RewardInfo& reward) { return reward.type == ticketNum; });
    canUseOneMore = false;
    Hub()->UpdateAlarm();
    return Close();
  }
  // The first tap finds the chest closed and opens it. A second tap during the opening finds the
  // flag set, so Clear kills that timeline, its closing ShowReward included, and the first card
  // comes at once instead of twice.
  if (std::exchange(bChestOpen, true)) {
    Clear();
    ShowReward();
  } else {
    GameSoundController::PlayEffect("show_box_open");
    ShowChestOpen();
  }
}

void OpenReward::ShowChestOpen() {
  chest->Open();
  tapHint->SetActive(false);
  imgFlash->color.a = 0;
  imgFlash->SetActive(true);
  Timeline()
      .CallAt(kChestGlowAt, [this] { fxChestOpen->SetActive(true); })
      .Insert(kFlashAt, Tween::Fade(imgFlash, 1, kFlashSeconds).Eased(Ease::InQuad))
      .Call([this] {
        chest->SetActive(false);
        fxChestOpen->SetActive(false);
        // The fade out has a timeline of its own and runs on over the first card; a Clear before
        // ShowReward would cut it short.
        Timeline().Append(Tween::Fade(imgFlash, 0, kFlashSeconds)).Call([this] { imgFlash->SetActive(false); });
        ShowReward();
      });
}

void OpenReward::ShowReward() {
  // With three goods the counter goes 1 / 3, 2 / 3, 3 / 3 while itemNum moves to 3; the next call
  // empties the list and ends the reveal or makes the offer.
  if (itemNum < std::ssize(Reward::list)) {
    ShowCounter(itemNum + 1, Reward::list.size());
    return ShowCardBack(Reward::list[itemNum++]);
  }
  Reward::list.clear();
  Hub()->UpdateAlarm();
  // A normal offer needs all three conditions. OnResOneMoreShowAd clears canUseOneMore, so the
  // extra chest earns no further offer. The tutorial's offer goes by the step instead, and
  // offeredInTutorial keeps it from coming twice while the step still reads 2.
  const bool hasEarnedOneMore = Reward::chestId == kOneMoreChest && canUseOneMore && AdReward::oneMoreBoxAvailable;
  if (hasEarnedOneMore || (Account::tutorial_step == kOneMoreTutorialStep && !offeredInTutorial)) return ShowOneMore();
  canUseOneMore = false;
  Close();
}

void OpenReward::ShowCounter(int number, std::size_t count) {
  counterBar->SetActive(true);
  numTxt->SetText(Format("{0} / {1}", number, count));
}

void OpenReward::ShowCardBack(const RewardInfo& reward) {
  const int grade = RewardCards::GradeOf(reward);
  const bool isTicket = ticketNum != RewardType::None;
  // Golfers, clubs, balls and skins are lit as they turn, the rare ones brighter; the one ticket of ticket mode, a
  // skin among them, in the common light. Gems, gold and the goods of a list that have no grade turn unlit.
  const bool isRare = !isTicket && grade >= kFirstRareGrade;
  const bool isLit = grade > 0 || isTicket;
  // A refunded reward shows its refund_piece instead of num: num 1 with refund_piece 10 gives X
  // 10. A skin shows no count, because its num holds a character's id.
  const int count = reward.refund_piece > 0 ? reward.refund_piece : reward.num;
  const bool showsCount = grade > 0 && count > 1 && reward.type != RewardType::CharacterSkin;
  textItemNum->SetText(Format("X {0}", count));
  AllowTap(false);
  GameSoundController::PlayEffect("card");

  imgCardBack->SetActive(true);
  imgCardBack->SetLocalRotation(kNoRotation);
  imgCardBack->SetAnchoredPosition({0, Canvas::Size().y});
  Node* card = cards->CreateObject(reward);
  // The closing call keeps its own copy of the reward, since in ticket mode the argument can be a
  // temporary that is gone by then. Taps stay blocked until that call, or until ShowRefund has
  // finished.
  Timeline()
      .Append(Tween::AnchoredMoveY(imgCardBack, 0, kFallSeconds).Eased(Ease::Linear))
      .Append(Tween::Spin(imgCardBack, kHalfTurn, kTurnSeconds).Eased(Ease::Linear))
      .Join(TurnUp(card))
      .Call([this] { imgCardBack->SetActive(false); })
      .Append(Tween::Scale(card, kSwellScale, kSwellSeconds))
      .Append(Tween::Scale(card, kShownScale, kSettleSeconds))
      .Call([this, card, reward] { reward.refund_piece > 0 ? ShowRefund(card, reward) : AllowTap(true); })
      .CallAt(kCardBurstAt,
              [this, isRare, isLit] {
                GameSoundController::PlayEffect("show_box_open");
                if (isRare) GameSoundController::PlayEffect("reward");
                (isRare ? fxCardOpen2 : fxCardOpen1)->SetActive(isLit);
              })
      .CallAt(kCardGlowAt, [this, isRare, isLit, showsCount] {
        (isRare ? fxCardIdle2 : fxCardIdle1)->SetActive(isLit);
        textItemNum->SetActive(showsCount);
      });
}

// The duplicate steps aside, so that the player sees what was exchanged for what.
void OpenReward::ShowRefund(Node* duplicate, const RewardInfo& reward) {
  Node* card = cards->Money(reward.refund_type, reward.refund_value);
  // No exchange can be shown when the refund is neither gems nor gold, or when it would need the
  // very card that is already on screen.
  if (!card || card == duplicate) return AllowTap(true);
  card->SetPosition(refundPlace->Position());
  Timeline()
      .Append(Tween::Move(duplicate, duplicatePlace->Position(), kTurnSeconds).Eased(Ease::InOutQuad))
      .Join(Tween::Scale(duplicate, 1, kTurnSeconds))
      .Call([this] { barRefund->SetActive(true); })
      .Append(TurnUp(card))
      .Call([this] {
        GameSoundController::PlayEffect("uicoin");
        AllowTap(true);
      });
}

void OpenReward::PlayAnimation() {
  constexpr float kStartScale = 0.4f, kPauseSeconds = 0.1f;
  // Uses the same itemNum as ShowReward, so the two can be mixed without repeating a card. There
  // is no card back, light, count or refund here, and with nothing left it does nothing.
  if (itemNum >= std::ssize(Reward::list)) return;
  Clear();
  AllowTap(false);
  ShowCounter(itemNum + 1, Reward::list.size());
  Node* card = cards->CreateObject(Reward::list[itemNum++]);
  card->SetLocalRotation(kNoRotation);
  card->SetLocalScale(kStartScale);
  card->SetActive(true);
  Timeline()
      .Wait(kPauseSeconds)
      .Append(Tween::Scale(card, kSwellScale, kTurnSeconds))
      .Append(Tween::Scale(card, kShownScale, kSettleSeconds))
      .Call([this] { AllowTap(true); });
}

void OpenReward::ShowOneMore() {
  isTutorial = Account::tutorial_step == kOneMoreTutorialStep;
  btn->SetActive(false);
  tapHint->SetActive(false);
  counterBar->SetActive(false);
  groupOneMore->SetActive(true);
  groupOneMore->SetAnchoredPosition({0, isTutorial ? -kOffScreen : 0});
  txtOneMoreCount->SetActive(!isTutorial);
  txtOneMoreCount->SetText(Format("{0}/{1}", AdReward::oneMoreBoxCount, AdReward::oneMoreBoxMaxCount));
  if (!isTutorial) return ShowChestDrop(false);  // the offer's ribbon names it

  // The tutorial's last step: from here it leads on to the first course, also when the game starts again.
  OV::Http::Account::IncreaseTutorialStep(Guard([](int err, const std::string&) {
    if (err <= 0) Hub()->InitBottom();
  }));
  offeredInTutorial = true;
  tutorialOneMore->SetActive(true);
  Timeline().Wait(kTutorialOfferAt).Append(Tween::AnchoredMoveY(groupOneMore, 0, kOfferSlideSeconds));
}

void OpenReward::OnOneMoreShowAd() {
  const Action claim = Guard([this] {
    GameSoundController::PlayBGM();
    (isTutorial ? OV::Http::AdReward::GetTutoOneMoreBox
                : OV::Http::AdReward::GetOneMoreBox)(Guard(&OpenReward::OnResOneMoreShowAd));
  });
  Hub()->OpenPopupMessageConfirm(Localized("Main_Lang", "PLAY_ADS"), [claim] {
    const auto ads = OrvantaAdManager::Instance;
    if (!ads || !ads->IsRewardedAdReady()) return Hub()->OpenPopupMessage(Localized("Error_Lang", "NO_RESPOND_AD_1"));
    GameSoundController::StopBGM();
    ads->ShowRewardedAd(claim);
  });
}

void OpenReward::OnResOneMoreShowAd(int err, const std::string&) {
  if (Hub()->ShowIfError(err)) return;
  // The normal offer has its chest on the screen already, while the tutorial's shows none, so
  // SetInfo must drop one there. On an error none of these flags change and the offer stays.
  skipChestDrop = !std::exchange(isTutorial, false);
  canUseOneMore = false;
  SetInfo();
}

void OpenReward::AllowTap(bool allow) {
  btn->interactable = allow;
  ShowTapHint(allow ? kTapToContinue : nullptr);
}

void OpenReward::ShowTapHint(const char* key) {
  tapHint->SetActive(key != nullptr);
  if (key) tapHint->Get<Text>()->SetKey(key);
}

void OpenReward::Clear() {
  Tween::KillId(kTweenId);
  cards->HideAll();
  chest->SetActive(false);
  imgFlash->SetActive(false);
  textItemNum->SetActive(false);
  for (Node* part : {imgCardBack, barRefund, fxChestOpen, fxCardOpen1, fxCardIdle1, fxCardOpen2, fxCardIdle2})
    part->SetActive(false);
}

void OpenReward::Close() {
  Clear();
  SetActive(false);
  ticketNum = RewardType::None;
  if (std::exchange(offeredInTutorial, false)) Hub()->LeadToFirstCourse();
  Hub()->homePage->ResumeHomePopups();
}

namespace {

const bool kRemembered = FirstValues::Remember(OpenReward::canUseOneMore);

}  // namespace
