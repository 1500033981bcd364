#include "screens/attendance/DailyRewardPopup.h"

#include "engine/animation/Tween.h"
#include "engine/core/Format.h"
#include "engine/ui/Ui.h"
#include "foundation/Dates.h"
#include "foundation/GameSoundController.h"
#include "foundation/LocalizationController.h"
#include "foundation/effects/RandomGemEffect.h"
#include "play/director/GameManager.h"
#include "services/Settings.h"
#include "shop/OrvantaAdManager.h"

REGISTER_COMPONENT(DailyRewardPopup);
REGISTER_COMPONENT(DailyGiftAfterMatch);

namespace {

constexpr char kLastGift[] = "DailyReward", kFirstDay[] = "First", kDateFormat[] = "%Y/%m/%d";
constexpr float kBoardTravel = 2000, kSlideSeconds = 0.3f;
constexpr int kPieces = 200, kAdMultiplier = 3;
constexpr float kBurstSeconds = 0.5f, kFlightSeconds = 0.6f;

int DayOfMonth(const DateTime& time) {
  const auto day = std::chrono::floor<std::chrono::days>(time);
  return static_cast<int>(unsigned{std::chrono::year_month_day(std::chrono::sys_days(day.time_since_epoch())).day()});
}

bool MatchIsOver() {
  return GameManager::Instance && GameManager::Instance->_GameStats == GameManager::GameState::Result;
}

int CurrentGold() { return GameManager::Instance ? GameManager::Instance->CurrentCoinCount : Settings::GetInt("Gold"); }

}  // namespace

void DailyRewardPopup::Describe(Fields& fields) {
  fields.FIELD(titleLabel)
      .FIELD(getLabel)
      .FIELD(amountLabel)
      .FIELD(getbtn)
      .FIELD(adsBTN)
      .FIELD(boardObj)
      .FIELD(coinTarget);
  fields.FIELD(_randomgemEffect).FIELD(prise);
  fields.ACTION(GetOnClick).ACTION(AdsOnClick);
}

void DailyRewardPopup::OnStart() {
  titleLabel->SetText(LocalizationController::localData().DailyGift);
  getLabel->SetText(LocalizationController::localData().Get);
}

// Only the day of the month is compared, as the gift always has: the same date a month later gives nothing.
void DailyRewardPopup::Open() {
  const std::string last = Settings::GetString(kLastGift, kFirstDay);
  const DateTime now = Dates::Now();
  const std::string today = Dates::ToText(now, kDateFormat);
  if (last.find(kFirstDay) != std::string::npos) return Settings::SetString(kLastGift, today);
  const std::optional<DateTime> given = Dates::Parse(last);
  if (given && DayOfMonth(*given) == DayOfMonth(now)) return;
  Settings::SetString(kLastGift, today);
  amountLabel->SetText(Format("{0:N0}", prise));
  const Vec3 home = boardObj->LocalPosition();
  boardObj->SetLocalPosition(Vec3(home.x - kBoardTravel, home.y, home.z));
  SetButtons(true);
  node->SetActive(true);
  Tween::LocalMoveX(boardObj, home.x, kSlideSeconds).Eased(Ease::Linear);
}

void DailyRewardPopup::GetOnClick() {
  SetButtons(false);
  Give(prise);
}

// With no ad to show, the buttons come back, so that the plain gift can still be taken.
void DailyRewardPopup::AdsOnClick() {
  SetButtons(false);
  OrvantaAdManager* ads = OrvantaAdManager::Instance;
  if (!ads || !ads->IsRewardedAdReady()) return SetButtons(true);
  GameSoundController::StopBGM();
  // An ad closed before it paid gives nothing, and the buttons come back: with both greyed the gift would stand over
  // the screen for good.
  adPaid = false;
  ads->RewardedAdFailEvent = Guard([this](const std::string&) {
    OrvantaAdManager::Instance->RewardedAdFailEvent = nullptr;
    if (adPaid) return;
    GameSoundController::PlayBGM();
    SetButtons(true);
  });
  const bool shown = ads->ShowRewardedAd(Guard([this] {
    adPaid = true;
    GameSoundController::PlayBGM();
    Give(prise * kAdMultiplier);
  }));
  if (!shown) {
    ads->RewardedAdFailEvent = nullptr;
    GameSoundController::PlayBGM();
    SetButtons(true);
  }
}

// The gold is the player's from the tap: a match left or a long absence while it flies still stores it.
void DailyRewardPopup::Give(int prize) {
  const int before = CurrentGold();
  Start(ShowBonusCoinReady(before, prize, 0), [gold = before + prize] { Store(gold); });
}

void DailyRewardPopup::Store(int gold) {
  if (GameManager::Instance) GameManager::Instance->CurrentCoinCount = gold;
  Settings::SetInt("Gold", gold);
}

Routine DailyRewardPopup::ShowBonusCoinReady(int currentcoin, int prize, int addcoin) {
  std::vector<Handle<RandomGemEffect>> pieces;
  for (int i = 0; i < kPieces; ++i) {
    Node* piece = _randomgemEffect.Instantiate(node);
    piece->SetActive(true);
    const Handle<RandomGemEffect> effect = piece->Get<RandomGemEffect>();
    effect->ShowReady();
    pieces.push_back(effect);
  }
  co_await Seconds(kBurstSeconds);
  const Vec3 target = coinTarget->Position();
  for (const Handle<RandomGemEffect>& piece : pieces) {
    if (piece) piece->TargetGo(target);
  }
  co_await Seconds(kFlightSeconds);
  const float home = boardObj->LocalPosition().x;
  Tween::LocalMoveX(boardObj, home + kBoardTravel, kSlideSeconds).Eased(Ease::Linear).OnComplete(Guard([this, home] {
    node->SetActive(false);
    boardObj->SetLocalPosition(Vec3(home, boardObj->LocalPosition().y, 0));
  }));
  Store(currentcoin + prize + addcoin);
}

void DailyRewardPopup::SetButtons(bool usable) {
  getbtn->interactable = usable;
  adsBTN->interactable = usable;
}

void DailyGiftAfterMatch::Describe(Fields& fields) { fields.FIELD(popup); }

void DailyGiftAfterMatch::OnStart() { Start(OfferWhenOver()); }

// A tie that goes to a shoot-out is over only for a moment, so the match must still be over after the wait. The
// first match of all teaches the game and gets no gift.
Routine DailyGiftAfterMatch::OfferWhenOver() {
  do {
    co_await Until(MatchIsOver);
    co_await Seconds(kAfterResultSeconds);
  } while (!MatchIsOver());
  if (popup && !GameManager::Instance->IsTutorial) popup->Open();
}
