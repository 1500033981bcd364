#include "play/course/Rhythm.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "play/course/MoveGimmick.h"
#include "play/course/Movers.h"

namespace {

constexpr float kSettling = Clock::kFixedStep;  // a proof's fresh hole takes a step to settle
// A frame of the game or a step of the tool moves the pieces on by less than twice this.
constexpr float kNearEnough = Clock::kFixedStep;
constexpr float kSameRound = 0.001f;  // seconds

}  // namespace

Rhythm::Rhythm(const Node& side, bool hiddenToo) {
  const auto add = [this](Component* piece) {
    const Cyclic* cyclic = dynamic_cast<const Cyclic*>(piece);
    if (cyclic && cyclic->Round() > 0) pieces.emplace_back(piece, cyclic);
  };
  for (BaseObstacle* obstacle : side.GetAllInChildren<BaseObstacle>(hiddenToo)) {
    if (obstacle->node->GetInChildren<Collider>(hiddenToo))
      add(obstacle);  // one without a collider only turns for show
  }
  for (MoveObjects* mover : side.GetAllInChildren<MoveObjects>(hiddenToo)) add(mover);
  for (MoveGimmick* platform : side.GetAllInChildren<MoveGimmick>(hiddenToo)) add(platform);
}

float Rhythm::Round() const {
  float round = 0;
  for (const auto& [component, piece] : pieces) {
    if (component) round = std::max(round, piece->Round());
  }
  return round;
}

bool Rhythm::IsAt(float seconds) const {
  return std::ranges::all_of(pieces, [seconds](const auto& entry) {
    const auto& [component, piece] = entry;
    if (!component) return true;
    const float round = piece->Round();
    const float ahead = Repeat(Repeat(seconds, round) - piece->Phase(), round);
    return ahead <= kNearEnough || ahead >= round - kNearEnough;
  });
}

// Platforms start together when play begins and keep their rounds; anything else keeps its own time.
std::string Rhythm::Fault() const {
  if (pieces.size() < 2) return {};
  const float round = pieces.front().second->Round();
  for (const auto& [component, piece] : pieces) {
    if (!dynamic_cast<const MoveGimmick*>(piece) || std::abs(piece->Round() - round) > kSameRound) {
      return fmt::format("{}: it moves by itself beside {}, and the two do not come round together",
                         component->node->Path(), pieces.front().first->node->Path());
    }
  }
  return {};
}

float Rhythm::FirstSwing(float thinking) { return kSettling + kGoToStart + thinking; }
