#include "screens/spin/Spin.h"

#include <cmath>

#include "data/Account.h"
#include "data/Spin.h"
#include "engine/animation/Ease.h"
#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "foundation/GameSoundController.h"
#include "foundation/qxJsonTable.h"
#include "net/api/Spin.h"
#include "play/ui/UIManager.h"
#include "shell/hub/MainUIManager.h"
#include "shell/popup/MessagePopup.h"
#include "shop/OrvantaAdManager.h"

REGISTER_COMPONENT(Spin);

using OV::Data::Account;
using OV::Data::RewardType;
using OV::Data::SpinInfo;

namespace {

constexpr char kNoThanksTweenId[] = "NOTHANKSBTN_PLAY";
constexpr int kNotEnoughGems = 1102;

// The lamps blink slowly at rest, fast while the wheel turns, and faster still as it settles on the prize.
constexpr float kLightIntervals[] = {0.7f, 0.15f, 0.05f};  // seconds
enum LightState { kIdle, kRolling, kSettling };

constexpr float kSlideInFrom = 1300;  // canvas units, off the right edge
constexpr float kSlideSeconds = 0.3f, kTitleAt = 0.1f, kStartAt = 0.4f;
constexpr float kPunchSeconds = 0.4f, kTitlePunch = 0.2f, kStartPunch = 0.1f;
constexpr float kSettleSeconds = 1.5f;  // from the stop to the result
constexpr float kSpinFxSeconds = 4, kSelectFxSeconds = 3;
constexpr float kNoThanksDelay = 2;  // seconds before the player may refuse the ad
// The doubled prize swells, shows its new amount, settles and closes; seconds.
constexpr float kDoubleAfter = 0.5f, kSwellSeconds = 0.4f, kShowDoubled = 0.8f, kSettleBack = 0.1f, kCloseAfter = 0.3f;
constexpr float kSwellScale = 1.2f, kSettledScale = 0.9f;
constexpr float kSectorDegrees = 360.f / Spin::kSectors;

// The whole degrees each sector may stop at, upper bound excluded. Sector 0 straddles 12 o'clock.
constexpr struct {
  int from, to;
} kSectorAngles[Spin::kSectors] = {{342, 377}, {27, 61},   {70, 106},  {117, 151},
                                   {160, 196}, {205, 241}, {250, 287}, {297, 332}};

// Quick at first and slowing into the prize; it starts at 0 and ends at 1, so the wheel ends where the server said.
float SpinCurve(float progress) { return EaseValue(Ease::OutQuart, Clamp01(progress)); }

std::string SkillSuffix(int skill) { return (skill < 10 ? "0" : "") + std::to_string(skill); }

std::string SkillName(int skill) { return qxJsonTable::getLocalData("Item_Lang", "SKILL_" + SkillSuffix(skill)); }

// The picture of a prize, or none for goods that the wheel does not show.
std::string LoadSprite(RewardType type, int param) {
  switch (type) {
    case RewardType::Skill:
      return (param < 10 ? "UI_NEW/icon/icon_item_00" : "UI_NEW/icon/icon_item_0") + std::to_string(param);
    case RewardType::Gold: return "UI_NEW/icon/icon_pile_coin_01";
    case RewardType::Gem: return "UI_NEW/icon/icon_gem_pile_1";
    default: return {};
  }
}

void ShowPicture(Image* image, RewardType type, int param, float scale) {
  const std::string sprite = LoadSprite(type, param);
  image->node->SetActive(!sprite.empty());
  if (sprite.empty()) return;
  image->SetSprite(sprite);
  image->SetNativeSize();
  image->node->SetLocalScale(Vec3(scale, scale, 0));
}

}  // namespace

int SectorAngle(int sector) {
  if (sector < 0 || sector >= Spin::kSectors) return 0;
  const int angle = Random::Range(kSectorAngles[sector].from, kSectorAngles[sector].to);
  return angle > 360 ? angle - 360 : angle;
}

float SpinTurn(float angle, float extraTurns, float progress) {
  return std::lerp(0.f, angle + extraTurns * 360, SpinCurve(progress));
}

void Spin::Describe(Fields& fields) {
  fields.FIELD(items).FIELD(spinObj).FIELD(spinAllObj).FIELD(lightImgs).FIELD(labelTxt).FIELD(spinTxt);
  fields.FIELD(btn1).FIELD(btn2).FIELD(btnStart).FIELD(btnGemStart).FIELD(gemTxt).FIELD(btnCancel);
  fields.FIELD(bg2).FIELD(spinCircle1).FIELD(spinCircle2).FIELD(labelBar).FIELD(fxSpin).FIELD(fxSpinSelect);
  fields.FIELD(popupPanel).FIELD(itemTitleTxt).FIELD(itemImg).FIELD(itemTxt).FIELD(itemNumTxt).FIELD(itemExTxt);
  fields.FIELD(itemObj).FIELD(getBtn).FIELD(adBtn).FIELD(noThanksBtn).FIELD(noThanksTxt);
  fields.FIELD(frequency).FIELD(Speed).FIELD(lampOn).FIELD(lampOff);
  fields.ACTION(OnStartRelease).ACTION(OnGemStartRelease).ACTION(OnItemGet).ACTION(OnPlayAd).ACTION(OnClose);
}

bool Spin::InLobby() { return static_cast<bool>(MainUIManager::Instance()); }

void Spin::SetInfo(int kindNum, Action cb) {
  spinKindNum = kindNum;
  btn1->SetActive(false);
  btn2->SetActive(false);
  Node* startGroup = btn2;
  const auto face = [this](bool premium) {
    spinCircle1->SetActive(!premium);
    spinCircle2->SetActive(premium);
    bg2->SetActive(premium);
  };
  if (kindNum == kPremium) {
    labelTxt->SetKey("BattlePass_Lang/PREMIUM_SPIN_1");
    face(true);
    spinTxt->SetKey("BattlePass_Lang/WHEEL_DES_1");
  } else if (kindNum == kFree) {
    labelTxt->SetKey("BattlePass_Lang/FREE_SPIN_1");
    face(false);
    startGroup = btn1;
    spinTxt->SetText("");
  } else if (kindNum == kWheel) {
    labelTxt->SetKey("BattlePass_Lang/WHEEL_TITLE_1");
    face(false);
    spinTxt->SetKey("BattlePass_Lang/WHEEL_DES_1");
  }
  noThanksTxt->SetKey("Common_Lang/NO_THANKS_01");
  gemTxt->SetText(OV::Data::Spin::gemPrice);
  SetItem(kindNum);
  labelBar->SetActive(false);
  callback = std::move(cb);
  popupPanel->SetActive(false);
  // A spin cut short by the page being hidden leaves nothing behind.
  rolling = false;
  time = 0;
  SetStartable(true);

  // A fresh wheel rolls in from the side, with no turn left over from the last one.
  if (!std::exchange(wheelHomeKnown, true)) wheelHome = spinAllObj->LocalPosition();
  Tween::KillOn(spinAllObj);
  spinObj->SetLocalEuler(Vec3(0));
  KeepAmountsUpright(0);
  spinAllObj->SetLocalPosition(Vec3(kSlideInFrom, wheelHome.y, wheelHome.z));
  Tween::LocalMove(spinAllObj, wheelHome, kSlideSeconds);
  // A page reopened at once, as the gem offer after a free spin turned down, must not show the last one's start.
  titleIn.Kill();
  startIn.Kill();
  titleIn = Tween::Sequence(this).Wait(kTitleAt).Call([this] {
    labelBar->SetActive(true);
    labelBar->SetLocalScale(1);
    Tween::PunchScale(labelBar, kTitlePunch, kPunchSeconds, 10, 1);
  });
  // The gem spin follows the free one on the same page, so a hurried tap meant for the free spin's screen must not buy
  // it: its start takes no tap until it stands still, nor any press that began before.
  CanvasGroup* gemStart = btn2->Get<CanvasGroup>();
  gemStart->interactable = false;
  startIn = Tween::Sequence(this)
                .Wait(kStartAt)
                .Call([startGroup = Handle<Node>(startGroup)] {
                  if (!startGroup) return;
                  startGroup->SetActive(true);
                  startGroup->SetLocalScale(1);
                  Tween::PunchScale(startGroup, kStartPunch, kPunchSeconds, 10, 1);
                })
                .Wait(kPunchSeconds)
                .Call([gemStart = Handle<CanvasGroup>(gemStart)] {
                  if (gemStart) gemStart->interactable = true;
                });
  GameSoundController::PlayEffect("swipe");
}

// The pictures turn with the wheel, but the numbers stay level, so that 800 never reads as 008. A skill's name runs
// across its sector, and turns over in the lower half of the wheel so that it never stands on its head.
void Spin::KeepAmountsUpright(float turn) {
  for (int i = 0; i < kSectors; ++i) {
    items[i]->Child(1)->SetLocalEuler(Vec3(0, 0, i * kSectorDegrees - turn));
    const float facing = Repeat(turn - i * kSectorDegrees, 360);
    items[i]->Child(2)->SetLocalEuler(Vec3(0, 0, facing > 90 && facing < 270 ? 180 : 0));
  }
}

void Spin::SetBtnFree(bool isFree) {
  btn1->SetActive(isFree);
  btn2->SetActive(!isFree);
}

void Spin::SetItem(int kind) {
  using OV::Data::Spin;
  const std::vector<SpinInfo>& wheel = kind == kFree ? Spin::freeSpinList : Spin::gemSpinList;
  const int winner = kind == kFree ? Spin::freeSpinIndex : Spin::gemSpinIndex;
  for (int i = 0; i < kSectors; ++i) {
    Node* sector = items[i];
    const SpinInfo prize = i < std::ssize(wheel) ? wheel[i] : SpinInfo{};
    ShowPicture(sector->Child(0)->Get<Image>(), prize.type, prize.param, prize.type == RewardType::Gold ? 1 : 0.7f);
    Text* amount = sector->Child(1)->Get<Text>();
    const bool counted = i < std::ssize(wheel) && prize.type != RewardType::Skill;
    amount->SetText(counted ? std::to_string(prize.num) : std::string());
    // A skill has no amount to show, so its sector names it instead.
    const bool named = i < std::ssize(wheel) && prize.type == RewardType::Skill;
    sector->Child(2)->Get<Text>()->SetText(named ? SkillName(prize.param) : std::string());
    if (i == winner) {
      mySpinIdx = i;
      myType = prize.type;
      myNum = prize.num;
      myParam = prize.param;
    }
  }
  lightB = true;
  lightTime = 0;
  SetLightSpeed(kIdle);
  ShowLights();
}

void Spin::OnFrame() {
  lightTime += Clock::Delta();
  if (lightTime > lightSpeed) {
    lightB = !lightB;
    lightTime = 0;
    ShowLights();
  }
}

void Spin::ShowLights() {
  for (int i = 0; i < std::ssize(lightImgs); ++i) {
    if (Image* lamp = lightImgs[i]) lamp->SetSprite((i % 2 == 1) == lightB ? lampOn : lampOff);
  }
}

void Spin::SetLightSpeed(int state) {
  if (state >= 0 && state < std::ssize(kLightIntervals)) lightSpeed = kLightIntervals[state];
}

void Spin::SetStartable(bool startable) {
  btnCancel->interactable = startable;
  btnGemStart->interactable = startable;
  btnStart->interactable = startable;
}

void Spin::OnStartRelease() {
  if (!rolling) Roll(mySpinIdx);
}

void Spin::OnGemStartRelease() {
  if (rolling) return;
  const int price = OV::Data::Spin::gemPrice;
  if (std::cmp_greater_equal(Account::gem, price)) return Roll(mySpinIdx);
  if (InLobby()) {
    MainUIManager::Instance()->CheckPrice(RewardType::Gem, price);
  } else {
    ShowMessage(MessagePopup::ErrorText(kNotEnoughGems));
  }
}

void Spin::Roll(int num) {
  SetStartable(false);
  SetLightSpeed(kRolling);
  Angle = static_cast<float>(SectorAngle(num));
  rolling = true;
  Start(SpinRoutine());
}

// Each frame takes the wheel a little further along the curve, ticking at every spoke that passes the pointer.
Routine Spin::SpinRoutine() {
  ShowFor(fxSpin, kSpinFxSeconds);
  GameSoundController::PlayEffect("swing");
  float lastSpoke = 0;
  while (true) {
    time += Clock::Delta() * frequency;
    if (time >= 1) break;
    const float turn = SpinTurn(Angle, Speed, time);
    spinObj->SetLocalEuler(Vec3(0, 0, turn));
    KeepAmountsUpright(turn);
    const float spoke = std::floor((turn + kSectorDegrees / 2) / kSectorDegrees);
    if (spoke != lastSpoke) GameSoundController::PlayEffect("tick", 0.6f);
    lastSpoke = spoke;
    co_await NextFrame();
  }
  // The last frame's turn stands: the curve is all but flat there, and the wheel is inside the prize already.
  time = 1;
  SetLightSpeed(kSettling);
  co_await Seconds(kSettleSeconds);
  StopRoll();
}

void Spin::StopRoll() {
  SetLightSpeed(kIdle);
  time = 0;
  rolling = false;
  OpenPopup();
}

void Spin::OpenPopup() {
  Tween::KillOn(itemObj);
  itemObj->SetLocalScale(1);
  if (myType == RewardType::Skill) {
    itemTitleTxt->SetKey("Ingame_Lang/SKILL_1");
    itemTxt->SetText(SkillName(myParam));
    itemExTxt->SetText(qxJsonTable::getLocalData("Item_Lang", "SKILL_DES_" + SkillSuffix(myParam)));
    itemNumTxt->SetText("");
    getBtn->node->SetActive(true);
    adBtn->node->SetActive(false);
    noThanksBtn->node->SetActive(false);
  } else {
    itemTitleTxt->SetKey("Common_Lang/REWARD");
    itemTxt->SetText("");
    itemExTxt->SetText("");
    itemNumTxt->SetText(myNum);
    getBtn->node->SetActive(false);
    adBtn->node->SetActive(true);
    noThanksBtn->node->SetActive(false);
    Tween::KillId(kNoThanksTweenId);
    Tween::Sequence(this)
        .Wait(kNoThanksDelay)
        .Call([this] { noThanksBtn->node->SetActive(true); })
        .Id(kNoThanksTweenId);
  }
  popupPanel->SetActive(true);
  const float scale = myType == RewardType::Gold ? 1.4f : myType == RewardType::Skill ? 0.7f : 1;
  ShowPicture(itemImg, myType, myParam, scale);
  ShowFor(fxSpinSelect, kSelectFxSeconds);
  GameSoundController::PlayEffect("reward");
}

void Spin::ShowFor(Node* effect, float seconds) {
  effect->SetActive(true);
  Tween::Sequence(this).Wait(seconds).Call([effect = Handle<Node>(effect)] {
    if (effect) effect->SetActive(false);
  });
}

void Spin::Claim(bool twiceReward, void (Spin::*answer)(int, const std::string&)) {
  auto reply = Guard(answer);
  if (spinKindNum == kFree) {
    OV::Http::Spin::GetFreeReward(twiceReward, std::move(reply));
  } else {
    OV::Http::Spin::GetGemReward(twiceReward, std::move(reply));
  }
}

void Spin::OnItemGet() {
  getBtn->interactable = noThanksBtn->interactable = false;
  Claim(false, &Spin::OnItemGetRes);
}

// A refused claim granted nothing, so the player is told why rather than shown the prize.
bool Spin::ShowClaimError(int err) {
  if (err <= 0) return false;
  if (InLobby()) {
    MainUIManager::Instance()->OpenPopupError(err);
  } else {
    ShowMessage(MessagePopup::ErrorText(err));
  }
  return true;
}

void Spin::ShowMessage(const std::string& text) {
  if (UIManager::Instance) UIManager::Instance->OpenMessage(text, {});
}

void Spin::OnItemGetRes(int err, const std::string&) {
  getBtn->interactable = noThanksBtn->interactable = true;
  ShowClaimError(err);
  ClosePopup();
  RedrawTopBar();
}

void Spin::OnPlayAd() {
  OrvantaAdManager* ads = OrvantaAdManager::Instance;
  if (!ads || !ads->IsRewardedAdReady()) {
    const std::string text = qxJsonTable::getLocalData("Error_Lang", "NO_RESPOND_AD_1");
    if (InLobby()) return MainUIManager::Instance()->OpenPopupMessage(text, {}, true);
    return ShowMessage(text);
  }
  GameSoundController::StopBGM();
  ads->ShowRewardedAd(Guard([this] {
    if (Scenes::Current() == "UI") GameSoundController::PlayBGM();
    adBtn->interactable = false;
    Claim(true, &Spin::OnPlayAdRes);
  }));
}

void Spin::OnPlayAdRes(int err, const std::string&) {
  adBtn->interactable = true;
  adBtn->node->SetActive(false);
  noThanksBtn->node->SetActive(false);
  Tween::KillId(kNoThanksTweenId);
  if (ShowClaimError(err)) return ClosePopup();
  Tween::Sequence(this)
      .Wait(kDoubleAfter)
      .Append(Tween::Scale(itemObj, kSwellScale, kSwellSeconds))
      .Call([this] {
        itemNumTxt->SetText(2 * myNum);
        GameSoundController::PlayEffect(myType == RewardType::Gem ? "gem" : "uicoin");
      })
      .Wait(kShowDoubled)
      .Append(Tween::Scale(itemObj, kSettledScale, kSettleBack))
      .Wait(kCloseAfter)
      .Call([this] { ClosePopup(); });
  RedrawTopBar();
}

void Spin::OnClose() {
  if (rolling) return;
  GameSoundController::PlayEffect("btn_x");
  ClosePopup();
  RedrawTopBar();
}

void Spin::RedrawTopBar() {
  if (InLobby()) MainUIManager::Instance()->TopUIFirstSetting();
}

void Spin::ClosePopup() {
  SetStartable(true);
  popupPanel->SetActive(false);
  if (spinKindNum == kFree) return SetInfo(kPremium, std::move(callback));
  node->SetActive(false);
  if (Action done = std::exchange(callback, {})) done();
}
