#include "engine/core/Random.h"
#include "engine/render/WorldLine.h"
#include "engine/ui/Canvas.h"
#include "play/course/Rhythm.h"
#include "play/director/Director.h"
#include "play/director/TableLookup.h"
#include "play/ui/EmoticonController.h"

using Common::AIShotType;

REGISTER_COMPONENT(AIPlayController);

namespace {

constexpr float kBackswingSeconds = 0.53f, kDownswingSeconds = 0.2f;
constexpr float kTutorialOvershoot = 300;
// A bad shot strays either way by a share of its power, and by degrees up to a hair above 27.
constexpr std::pair kBadPowerShare{0.1f, 0.3f}, kBadDegrees{9.f, 27.000002f};
constexpr float kPowerPerTargetStep = 300;  // carries a shoot-out ball one target place further
constexpr float kVariantPlanZ = 90;         // where a shoot-out plan's second step lands
constexpr Vec3 kMarkerOffset{3, 25, 0};
constexpr float kRehearsalSeconds = 0.25f;  // so that some frame is drawn

// The occasions on which the rival may send an emoticon. Those from kSilent on are drawn, and never come.
enum Occasion { kHoleBegins = 0, kThirdHoleDone = 1, kFourthStroke = 4, kSilent = 8, kOccasions = 10 };
constexpr float kLongestEmoticonDelay = 2.5f, kEmoticonSeconds = 1.5f;

GameManager& Game() { return *GameManager::Instance; }

template <class List>
const auto& AnyOf(const List& list) {
  return Nearest(list, Random::Range(0, static_cast<int>(list.size())));
}

float EitherWay(float least, float most) {
  const float sign = Random::Range(0, 2) == 0 ? 1 : -1;
  return sign * Random::Range(least, most);
}

float SlightlyOff(float power) { return power + EitherWay(0.03f * power, 0.1f * power); }

}  // namespace

void AIShotTypeData::Describe(Fields& fields) { fields.FIELD(aIShotTypes); }
void AIShotBestData::Describe(Fields& fields) { fields.FIELD(aIShotTypeDatas); }
const AIData& AIData::Get() { return DataTable<AIData>("AIData"); }

void AIData::Describe(Fields& fields) {
  fields.FIELD(aIShotBestDatas).FIELD(aIShotBestDatas2).FIELD(aIShotBestDatas3).FIELD(aIShotTime);
}

void AIPlayController::Describe(Fields& fields) { fields.FIELD(_aiThinkObject); }

void AIPlayController::OnCreate() {
  Instance = this;
  const int first = Random::Range(0, kOccasions);
  const int second = Random::Range(0, kOccasions - 1);
  curEmoticonAIType = {first, second < first ? second : second + 1};
}

void AIPlayController::OnStart() {
  SetAIThinkObjectPosition();
  Start(RehearseMarker());
}

// A software renderer prepares each way of drawing on its first use, and the marker's takes it a tenth of a second:
// that would be a stutter at GO, when the rival starts to think. So the marker is drawn, clear, while the hole opens.
Routine AIPlayController::RehearseMarker() {
  Billboard* marker = _aiThinkObject->Get<Billboard>();
  if (!marker) co_return;
  co_await Until([] { return !Canvas::HidesWorld(); });
  if (_aiThinkObject->IsActive()) co_return;
  rehearsedColor = marker->color;
  marker->color.a = 0;
  _aiThinkObject->SetActive(true);
  co_await Seconds(kRehearsalSeconds);
  if (rehearsedColor) ShowAIThinkObject(false);
}

void AIPlayController::SetAIDataValue(int level, std::vector<AIDataValue> plan) {
  if (plan.empty()) Log::Warning("The hole has no plan for the computer rival");
  aIDataValues = std::move(plan);
  AIBestLevel = level - 1;
  const AIData& data = AIData::Get();
  if (Game().IsTutorial) {
    aishotTypedata = Nearest(Nearest(data.aIShotBestDatas, 0).aIShotTypeDatas, 1);
    return;
  }
  const std::size_t steps = aIDataValues.size();
  const auto& levels = steps == 3 ? data.aIShotBestDatas3 : steps == 2 ? data.aIShotBestDatas2 : data.aIShotBestDatas;
  aishotTypedata = AnyOf(Nearest(levels, AIBestLevel).aIShotTypeDatas);
}

void AIPlayController::Reset() {
  shotIndex = AIshotIndex = 0;
  PlayerShotStop();
}

void AIPlayController::PlayerShot() {
  PlayerShotStop();
  shot = Start(Game().IsShootOut ? ShootOutShot() : NormalShot());
}

void AIPlayController::PlayerShotStop() {
  Stop(std::exchange(shot, RoutineId::None));
  preparing = false;
  ShowAIThinkObject(false);
}

void AIPlayController::PvPPlayerShot(Vec3 angle, float power) {
  ShowAIThinkObject(false);
  shot = Start(Swing(angle.x, power));
}

Routine AIPlayController::Think() {
  preparing = true;
  ShowAIThinkObject(true);
  co_await Seconds(AnyOf(AIData::Get().aIShotTime));
}

// Where pieces move by themselves, the rival goes on thinking until they stand as they stood when its plan was proven,
// as a player waits for a hammer to come round, so that a shot of the plan goes as it went then on any hole of a match.
Routine AIPlayController::AwaitThePieces(float swing) {
  const Rhythm rhythm(*Game()._Stage->rivalZones->node);
  if (!rhythm.IsTimed() || swing <= 0) co_return;
  co_await Until([rhythm, swing] { return rhythm.IsAt(swing) || Game()._GameStats == GameManager::GameState::Result; });
}

Routine AIPlayController::Swing(float angle, float power) {
  preparing = true;
  aiPlayer->ShotPlayer();
  co_await Seconds(kBackswingSeconds);
  if (Game().isPlayerFinish) GameSoundController::PlayEffect("swing");
  co_await Seconds(kDownswingSeconds);
  preparing = false;
  ShowAIThinkObject(false);
  aiPlayer->AIBallShot({angle, 0, 0}, power);
  ++shotIndex;
}

Routine AIPlayController::NormalShot() {
  co_await Think();
  co_await AwaitThePieces(Nearest(aIDataValues, AIshotIndex).swing);
  if (Game()._GameStats == GameManager::GameState::Result) co_return;

  const AIDataValue step = Nearest(aIDataValues, AIshotIndex);
  float angle = step.angle;
  float power = step.power + (Game().IsTutorial ? kTutorialOvershoot : 0);
  const AIShotType quality = Game().IsTutorial ? AIShotType::Bad : Nearest(aishotTypedata.aIShotTypes, shotIndex);
  Director::Hud().m_DevAIText->SetText(fmt::format("AI P:{:.2f} A:({:.2f}, 0.00, 0.00) T:{} I:{}", power, angle,
                                                   EnumNames(quality)[static_cast<int>(quality)], AIshotIndex));
  const ShotData played = WithQuality(quality, {angle, power});
  co_await Swing(played.angle, played.power);
}

ShotData AIPlayController::WithQuality(AIShotType quality, ShotData planned) {
  if (quality == AIShotType::Bad) {
    planned.power += EitherWay(kBadPowerShare.first * planned.power, kBadPowerShare.second * planned.power);
    planned.angle += EitherWay(kBadDegrees.first, kBadDegrees.second);
  } else if (quality == AIShotType::Good) {
    planned.power = SlightlyOff(planned.power);
  }
  return planned;
}

Routine AIPlayController::ShootOutShot() {
  const AIDataValue step = Nearest(aIDataValues, AIshotIndex);
  co_await Think();

  const ShootOutError error = ShootOutErrorOf(AIBestLevel);
  const Node& target = *Game().shootOutStage->Goaltransform;
  const float power = ShootOutPower(step, AIshotIndex, error.spread, target.LocalPosition().z, target.Position().z);
  co_await Swing(step.angle + error.angle, SlightlyOff(power));
  if (++AIshotIndex >= std::ssize(aIDataValues)) AIshotIndex = 0;
}

AIPlayController::ShootOutError AIPlayController::ShootOutErrorOf(int level) {
  if (level == 0) return {EitherWay(20, 50), kPowerPerTargetStep + EitherWay(100, 200)};
  if (level == 1) return {EitherWay(10, 30), kPowerPerTargetStep + EitherWay(50, 100)};
  if (level == 2) return {Random::Range(-10.f, 10.f), kPowerPerTargetStep};
  return {0, kPowerPerTargetStep};
}

// The plan's first step was proven at the nearest target; any later one at the variant map's own place.
float AIPlayController::ShootOutPower(const AIDataValue& step, int index, float spread, float targetLocalZ,
                                      float targetZ) {
  const float extra = index == 0 ? spread * (targetLocalZ - ShootOutStage::kNearestTarget)
                                 : kPowerPerTargetStep * (targetZ - kVariantPlanZ);
  return step.power + extra / ShootOutStage::kTargetStep;
}

void AIPlayController::AIShotIndexPlus(Common::GimmickType type) {
  if (AIshotIndex + 1 < std::ssize(aIDataValues) && aIDataValues[AIshotIndex].gimmickType == type) ++AIshotIndex;
}

void AIPlayController::ShotIndexPrev() { AIshotIndex = std::max(AIshotIndex - 1, 0); }

void AIPlayController::ShowAIThinkObject(bool show) {
  if (rehearsedColor) _aiThinkObject->Get<Billboard>()->color = *std::exchange(rehearsedColor, std::nullopt);
  isThinkingShown = show;
  _aiThinkObject->SetActive(show && !isMarkerHidden);
}

void AIPlayController::HideMarkerFromView(bool hide) {
  isMarkerHidden = hide;
  if (!rehearsedColor) _aiThinkObject->SetActive(isThinkingShown && !hide);
}

void AIPlayController::SetAIThinkObjectPosition() {
  if (aiPlayer) _aiThinkObject->SetPosition(aiPlayer->node->Position() + kMarkerOffset);
}

void AIPlayController::OnFrame() {
  if (!aiPlayer || emoticonUse || Game().IsTutorial || Game().IsPvP || Game().IsWorldShipStage) return;
  for (std::optional<int>& occasion : curEmoticonAIType) {
    if (!occasion || !EmoticonIsDue(*occasion)) continue;
    const std::vector<int> pictures = *occasion == kThirdHoleDone ? std::vector{0, 2, 3, 4} : std::vector{0, 3, 4};
    occasion.reset();
    Start(DelayEmoticonUse(AnyOf(pictures)));
  }
}

bool AIPlayController::EmoticonIsDue(int kind) const {
  const GameManager& game = Game();
  if (kind == kHoleBegins) return game._GameStats == GameManager::GameState::Play;
  if (kind == kThirdHoleDone) return game.CurrentRoundIndex == 2 && game.isRivalFinish;
  if (kind <= kFourthStroke) return game._player->ShotCount == kind && !game.isPlayerFinish;
  return kind < kSilent && EmoticonController::Instance->emoUseCount == kind - kFourthStroke;
}

Routine AIPlayController::DelayEmoticonUse(int number) {
  emoticonUse = true;
  co_await Seconds(Random::Range(0.f, kLongestEmoticonDelay));
  EmoticonController::Instance->ShowRivalEmoticon(0, number);
  co_await Seconds(kEmoticonSeconds);
  emoticonUse = false;
}
