// Rewards that fly to their counters, and the small animations that screens share.

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/ui/Ui.h"
#include "foundation/GameSoundController.h"
#include "shell/hub/MainUIManager.h"

namespace {

constexpr int kFlyingIcons = 5, kMostFlyingIcons = 100;
constexpr int kScatter = 80;                               // canvas units
constexpr float kLowestHop = 50, kHighestHop = 100;        // canvas units
constexpr float kShortestHop = 0.25f, kLongestHop = 0.5f;  // seconds
constexpr float kRestSeconds = 0.25f, kFlightSeconds = 0.5f;
constexpr float kPunch = 0.3f, kPunchSeconds = 0.25f;
constexpr float kUpgradeSeconds = 3, kSpinSeconds = 4, kSpinSelectSeconds = 2;
constexpr float kDimmedAlpha = 0.6f;

struct Bob {
  float rise;  // canvas units
  float squashed, stretched;
};

// Hiding returns an empty tween. Otherwise the result is the squash loop alone: the rise is a
// separate endless tween on the same node, so stopping the returned one does not stop it.
Tween Point(Node* arrow, bool show, Bob bob) {
  constexpr float kRiseSeconds = 0.7f, kSquashSeconds = 0.5f, kBeatSeconds = 0.1f;
  arrow->SetActive(show);
  if (!show) return {};
  // Its first place is kept, or each new start would begin where the last one happened to stop.
  struct Perch : Component {
    Vec2 place{0};
  };
  if (!arrow->Get<Perch>()) arrow->Add<Perch>()->place = arrow->AnchoredPosition();
  arrow->SetAnchoredPosition(arrow->Get<Perch>()->place);
  // The offset turns with the arrow, so one rotated by 90 degrees bobs sideways.
  Tween::LocalMove(arrow, arrow->LocalRotation() * kUp * bob.rise, kRiseSeconds).Relative().Loop();
  return Tween::Sequence(arrow)
      .Append(Tween::ScaleY(arrow, bob.squashed, kSquashSeconds))
      .Wait(kBeatSeconds)
      .Append(Tween::ScaleY(arrow, bob.stretched, kBeatSeconds))
      .Loop();
}

// The x of a random point spread evenly over the unit disc; without the square root the points
// would crowd at the centre. A draw of 0.25 at 60 degrees gives 0.5 * 0.5 = 0.25.
float XInsideUnitCircle() { return std::sqrt(Random::Value()) * std::cos(glm::radians(Random::Range(0.f, 360.f))); }

}  // namespace

void MainUIManager::AnimationGet(int kind, Vec2 from) {
  const bool isGem = kind == static_cast<int>(RewardType::Gem);
  const Template& icon = isGem ? gemIcon : goldIcon;
  Fly([&] { return icon.Instantiate(effectPanel); }, kFlyingIcons, from, isGem ? toGem : toGold,
      isGem ? "gem" : "uicoin");
}

void MainUIManager::AnimationGet2(const Node* obj, Vec2 from, int num) {
  const auto copy = [&] {
    Node* icon = obj->Clone(effectPanel);
    icon->SetSize(obj->Size());
    // The copy is switched on by itself, so an inactive obj can serve as the pattern.
    icon->SetActive(true);
    return icon;
  };
  // A num of 250 sends 100 icons, and 0 sends none.
  Fly(copy, std::min(num, kMostFlyingIcons), from, toBag, "star");
}

// The target's place is read once, so icons already under way do not follow it if it moves.
void MainUIManager::Fly(const std::function<Node*()>& makeIcon, int count, Vec2 from, Node* target, const char* sound) {
  const Vec3 goal(Vec2(target->Position()), 0);
  for (Vec3 spot(from, 0); count > 0; --count) {
    Node* icon = makeIcon();
    icon->SetPosition(spot);
    aniGetObjList.push_back(icon);
    const int reach = Random::Range(-kScatter, kScatter);
    // The spot carries over from icon to icon: each starts where the one before it lands. From x
    // 100, a reach of 40 and a factor of 0.25 land the first at 110, where the second begins. Only
    // x wanders; y stays at the start's height.
    spot.x += XInsideUnitCircle() * static_cast<float>(reach);
    const float height = Random::Range(kLowestHop, kHighestHop);
    Tween::Sequence(icon)
        .Append(Tween::Jump(icon, spot, height, 1, Random::Range(kShortestHop, kLongestHop)))
        .Wait(kRestSeconds)
        .Append(Tween::Move(icon, goal, kFlightSeconds).Eased(Ease::InCubic))
        .Call([this, icon, target, sound] {
          // Runs once for each icon, so sound, punch and counting repeat with every landing.
          GameSoundController::PlayEffect(sound);
          PlayGetItemEffect(target);
          DestroyGetObj(icon);
          UpdateGemCoin();
        });
  }
}

void MainUIManager::DestroyGetObj(Node* obj) {
  // Off the list first, so that ClearGetObjList does not meet an icon that has already landed.
  std::erase_if(aniGetObjList, [obj](const Node* icon) { return icon == obj; });
  obj->Destroy();
}

void MainUIManager::ClearGetObjList() {
  for (Node* icon : std::exchange(aniGetObjList, {})) {
    if (icon) icon->Destroy();
  }
}

void MainUIManager::PlayGetItemEffect(Node* obj) {
  // Icons can land in quick succession; finishing the earlier punch first keeps the next from
  // starting at a swollen scale.
  Tween::CompleteOn(obj);
  Tween::PunchScale(obj, kPunch, kPunchSeconds);
}

Tween MainUIManager::ArrowAnimation(Node* img, bool b) {
  return Point(img, b, {.rise = 16, .squashed = 0.95f, .stretched = 1});
}

Tween MainUIManager::ArrowAnimation2(Node* img, bool b) {
  // Point adds new endless tweens at each call, so the earlier ones have to go first.
  Tween::KillOn(img);
  return Point(img, b, {.rise = 10, .squashed = 0.85f, .stretched = 0.9f});
}

void MainUIManager::ShowFxUpgrade() { ShowFx(fxUpgrade, kUpgradeSeconds); }

void MainUIManager::ShowFxSpin() { ShowFx(fxSpin, kSpinSeconds); }

void MainUIManager::ShowFxSpinSelect() { ShowFx(fxSpinSelect, kSpinSelectSeconds); }

void MainUIManager::ShowFx(const Template& effect, float seconds) { effect.Instantiate(effectPanel)->Destroy(seconds); }

void MainUIManager::SetGauge(Text* textObj, Image* img, int curNum, int totalNum) {
  textObj->SetText(Format("{0}/{1}", curNum, totalNum));
  img->SetFill(curNum, totalNum);
}

// The button stays in view either way: false makes it unclickable and fades it to 0.6. The tint
// replaces the whole colour of the label and of obj's image, not just the alpha; without obj only
// the label changes.
void MainUIManager::SetButtonVisible(Button* btn, bool b, Node* obj) {
  Color tint;
  tint.a = b ? 1 : kDimmedAlpha;
  btn->interactable = b;
  if (Text* label = btn->node->GetInChildren<Text>()) label->color = tint;
  if (Image* image = obj ? obj->Get<Image>() : nullptr) image->color = tint;
}
