/*
 * Simulates single shots on a copy of one side of a hole, stepping the game loop at the fixed step
 * and recording what the ball did. Opening replaces the side, the ball and the golfer; launching
 * clears the outcome and marks the golfer as having shot; finishing steps until that mark is gone
 * or time runs out. The untouched original stays inactive as the source of every copy. Separately,
 * a static check looks through a hole and its plan for the first fault.
 */
#include "harness/Range.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Loop.h"
#include "play/course/Car.h"
#include "play/course/GimmickWall.h"
#include "play/course/Knocked.h"
#include "play/course/Layers.h"
#include "play/course/MoveGimmick.h"
#include "play/course/Movers.h"
#include "play/course/Pickups.h"
#include "play/course/Portal.h"
#include "play/course/Rhythm.h"
#include "play/course/SencerItem.h"
#include "play/course/SwitchGimmick.h"
#include "play/director/ShootOutStage.h"
#include "play/director/Stage.h"
#include "play/shot/Ball.h"
#include "play/shot/BasePlayer.h"
#include "play/shot/GoalChecker.h"

namespace {

constexpr float kBelowEveryPiece = -45;
constexpr float kStill = 0.02f;  // units per second

// Notes the end of a shot, where a golfer would tell the match.
class RangeGolfer : public BasePlayer {
 public:
  using BasePlayer::PopUpSwitch;
  using BasePlayer::TeeUp;

  // Clearing IsShot is what ends the loop in Finish, which then reads IsBallClear as whether the
  // ball was holed.
  void BallMoveEnd(bool isclear) override {
    IsShot = false;
    IsBallClear = isclear;
    _ballscript->BallStop();
  }
};

template <class T>
bool Has(const Node& node) {
  return node.GetInChildren<T>(true) != nullptr;
}

// The enum's value indexes the table, so the finders must stand in the order of
// Common::GimmickType, and a value added there needs its finder here.
bool HasPiece(const Node& side, Common::GimmickType piece) {
  constexpr bool (*kFinders[])(const Node&) = {Has<GoalChecker>,   Has<GimmickWall>,    Has<SteelBall>,
                                               Has<SwitchGimmick>, Has<SencerItem>,     Has<Domino>,
                                               Has<BallonItem>,    Has<PortalInObject>, Has<Car>};
  return kFinders[static_cast<int>(piece)](side);
}

template <class Trigger>
std::string FindUnwired(const Node& side) {
  for (const Trigger* trigger : side.GetAllInChildren<Trigger>(true)) {
    if (trigger->_gimmicks.empty()) return trigger->node->Path() + ": it is wired to nothing";
  }
  return {};
}

// The two sides' lists are compared element by element, so the platforms must match in order, name
// and exact local position.
std::vector<std::pair<std::string, Vec3>> Platforms(const Node& side) {
  std::vector<std::pair<std::string, Vec3>> platforms;
  for (const MoveGimmick* platform : side.GetAllInChildren<MoveGimmick>(true)) {
    platforms.emplace_back(platform->node->name, platform->node->LocalPosition());
  }
  return platforms;
}

}  // namespace

bool Range::Outcome::DidSetOff(Common::GimmickType piece) const { return std::ranges::count(setOff, piece) > 0; }

Range::Range(const Template& hole) : original(hole.InstantiateInactive()) {
  PhysicsWorld::SetAutomatic(true);
  const Stage* stage = original->Get<Stage>();
  // A hole is played on the player's side alone, while a shoot-out map has no Stage and is copied
  // whole.
  pattern = stage ? stage->playerZones->node : original.Get();
  // Nobody looks, so nothing needs to sparkle or wave.
  for (Drawable* drawable : original->GetAllInChildren<Drawable>(true)) drawable->SetEnabled(false);
  for (Animator* animator : original->GetAllInChildren<Animator>(true)) animator->SetEnabled(false);
  // When nothing but the ball can move, a ball at rest will stay there, which IsSpent relies on.
  // Pieces that move only once they are hit or switched on count here too, though IsTimed leaves
  // them out.
  onlyBallMoves = !IsTimed() && !Has<Body>(*pattern) && !Has<Car>(*pattern) && !Has<SwitchGimmick>(*pattern) &&
                  !Has<SencerItem>(*pattern);
}

Range::~Range() {
  Close();
  if (original) original->Destroy();
}

Ball& Range::TheBall() const { return *ball->Get<Ball>(); }

BasePlayer& Range::Golfer() const { return *golfer->Get<BasePlayer>(); }

// An obstacle counts only if it carries a collider; one without cannot touch the ball, so its
// movement does not matter.
bool Range::IsTimed() const {
  const auto obstacles = pattern->GetAllInChildren<BaseObstacle>();
  return Has<MoveGimmick>(*pattern) || Has<MoveObjects>(*pattern) ||
         std::ranges::any_of(obstacles, [](const BaseObstacle* obstacle) { return Has<Collider>(*obstacle->node); });
}

void Range::Close() {
  for (Node* part : {side.Get(), golfer.Get(), ball.Get()}) {
    if (!part) continue;
    part->SetActive(false);
    part->Destroy();
  }
}

// The scene's start is marked before the copy is made, so that its pieces begin from that moment.
// Ball and golfer are linked to each other, and a shoot-out map's tee is set one unit above its
// cup, before BallReset. One fixed step then runs before the first shot. Open must come before
// Launch, which uses the ball and the golfer it creates.
void Range::Open() {
  static const Template kBall =
      Template::FromText(R"({ "template": "BallBody", "Body": { "kinematic": true }, "Ball": {} })");
  Close();
  Clock::MarkSceneStart();
  side = pattern->Clone();
  side->SetActive(true);
  ball = kBall.Instantiate();
  golfer = Node::Create("Golfer");

  RangeGolfer& player = *golfer->Add<RangeGolfer>();
  player._ballscript = &TheBall();
  player.goalChecker = side->GetInChildren<GoalChecker>();
  TheBall().basePlayer = &player;
  TheBall().setOff.Connect([this](Common::GimmickType piece) { outcome.setOff.push_back(piece); });
  if (const ShootOutStage* map = side->Get<ShootOutStage>()) {
    TheBall()._resetPosition = map->playerBallCup->Position() + kUp;
  }
  TheBall().BallReset();
  Wait(Clock::kFixedStep);
}

void Range::Wait(float seconds) { Loop::Run(seconds, Clock::kFixedStep); }

void Range::Launch(ShotData shot) {
  // Whatever the ball set off while waiting is forgotten here, so the outcome holds only this
  // shot's events.
  outcome = {};
  Golfer().IsShot = true;
  ++Golfer().ShotCount;
  TheBall().Ready();
  TheBall().Shot({shot.angle, 0, 0}, shot.power * kForcePerPower);
}

// Below -45 the ball has fallen past every piece. Slowness alone proves nothing where other things
// move, since one of them may still push a resting ball.
bool Range::IsSpent() const {
  const Body& body = *ball->Get<Body>();
  return ball->Position().y < kBelowEveryPiece || (onlyBallMoves && body.Speed() < kStill);
}

Range::Outcome Range::Finish() {
  RangeGolfer& player = *golfer->Get<RangeGolfer>();
  constexpr LayerMask kSolids = LayerMask::Of({0, Layers::kFloor});
  int spentSteps = 0;
  for (; player.IsShot && outcome.seconds < kLongestShot; outcome.seconds += Clock::kFixedStep) {
    const Vec3 from = ball->Position();
    const std::size_t events = outcome.setOff.size();
    Loop::Step(Clock::kFixedStep);
    if (hurried) {
      // Two spent steps in a row are needed, as a ball can be almost still for one step at the top
      // of a bounce. The shot then counts as ended but not holed, and passedThrough stays empty in
      // this mode.
      spentSteps = IsSpent() ? spentSteps + 1 : 0;
      if (spentSteps > 1) player.BallMoveEnd(false);
      continue;
    }
    const Vec3 way = ball->Position() - from;
    if (events != outcome.setOff.size() || way == Vec3(0)) continue;  // a portal's jump passes through nothing
    // A ray from the ball's old place to its new one finds a solid that its centre crossed within
    // the step. A later crossing replaces an earlier one, so the path names the last piece.
    const auto hit =
        PhysicsWorld::Main().Raycast(from, Normalized(way), glm::length(way), kSolids, PhysicsWorld::Triggers::Ignore);
    if (hit) outcome.passedThrough = hit->collider->node->Path();
  }
  // Still being in flight here means that kLongestShot ran out. The results are taken before the
  // golfer is made ready for the next shot.
  outcome.ended = !player.IsShot;
  outcome.holed = player.IsBallClear;
  outcome.ball = ball->Position();
  player.TeeUp();
  player.PopUpSwitch();
  return outcome;
}

Range::Outcome Range::Play(ShotData shot) {
  Launch(shot);
  return Finish();
}

// Returns the first fault only. A shoot-out map passes without further checks, and the rest needs
// a Stage, whose player's side is the one examined. The plan comes last: each of its steps must
// name a kind of piece that this side has.
std::string FindFault(const Node& hole, const std::vector<AIDataValue>& plan) {
  const Stage* stage = hole.Get<Stage>();
  if (!stage) return hole.Get<ShootOutStage>() ? "" : hole.Path() + ": it is neither a hole nor a shoot-out map";
  const Node& side = *stage->playerZones->node;
  if (!Has<GoalChecker>(side)) return side.Path() + ": there is no cup";
  for (const std::string& fault : {FindUnwired<SwitchGimmick>(side), FindUnwired<SencerItem>(side)}) {
    if (!fault.empty()) return fault;
  }
  if (Platforms(side) != Platforms(*stage->rivalZones->node)) {
    return stage->rivalZones->node->Path() + ": its moving platforms are not those of the other side";
  }
  if (std::string fault = Rhythm(side, true).Fault(); !fault.empty()) return fault;
  for (const AIDataValue& step : plan) {
    if (HasPiece(side, step.gimmickType)) continue;
    return fmt::format("{}: the plan names a {}, and there is none", side.Path(),
                       EnumNames(step.gimmickType)[static_cast<int>(step.gimmickType)]);
  }
  return {};
}
