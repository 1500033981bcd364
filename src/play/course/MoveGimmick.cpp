/*
 * During play each physics step moves the platform towards targetPosition; on arrival the target
 * and IsDirection swap and a pause begins, which durationDelay counts out. Round and Phase work
 * out from the same fields how long a cycle is and how far it has come. The PvP methods write and
 * read the position, direction and pause as JSON text.
 */
#include "play/course/MoveGimmick.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "play/shot/MatchState.h"

REGISTER_COMPONENT(MoveGimmick);

namespace {

constexpr float kArrival = 0.1f;  // units from an end

const char* TextOf(bool flag) { return flag ? "True" : "False"; }

// These two throw for anything else than what TextOf and a float's formatting give.
bool FlagAt(const nlohmann::json& state, const char* key) {
  // A missing key or a value that is not a string throws inside the library, and SetPvPMoveData
  // catches that too.
  const std::string text = state.at(key);
  if (text != TextOf(true) && text != TextOf(false)) throw std::invalid_argument(key);
  return text == TextOf(true);
}

float NumberAt(const nlohmann::json& state, const char* key) {
  const std::string text = state.at(key);
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops without an error at the first character it cannot use, so the end check
  // refuses "1.5x"; isfinite refuses "inf" and "nan", which parse.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
    throw std::invalid_argument(key);
  }
  return number;
}

}  // namespace

void MoveGimmick::Describe(Fields& fields) {
  fields.FIELD(moveTransform).FIELD(IsLocalposition).FIELD(beginPosition).FIELD(endPosition);
  fields.FIELD(IsDirection).FIELD(Speed).FIELD(Delay);
}

Vec3 MoveGimmick::Position() const {
  return IsLocalposition ? moveTransform->LocalPosition() : moveTransform->Position();
}

void MoveGimmick::SetPosition(Vec3 position) {
  IsLocalposition ? moveTransform->SetLocalPosition(position) : moveTransform->SetPosition(position);
}

void MoveGimmick::OnStart() {
  // Both ends are offsets from this place, local or in the world as IsLocalposition says.
  originPos = Position();
  targetPosition = originPos + (IsDirection ? endPosition : beginPosition);
}

void MoveGimmick::OnFixedStep() {
  if (!MatchState::IsPlaying()) return;
  if (IsDelay) {
    durationDelay += Clock::kFixedStep;
    if (durationDelay < Delay) return;
    durationDelay = 0;
    IsDelay = false;
    return;
  }
  const Vec3 next = MoveTowards(Position(), targetPosition, Clock::kFixedStep * Speed);
  if (glm::distance(next, targetPosition) < kArrival) {
    // IsDirection still names the leg just finished, so the new target must be chosen before the
    // flip.
    targetPosition = originPos + (IsDirection ? beginPosition : endPosition);
    IsDirection = !IsDirection;
    IsDelay = true;
  }
  SetPosition(next);
}

float MoveGimmick::Round() const {
  const float leg = glm::distance(beginPosition, endPosition);
  // Ends 10 apart at speed 10 with a pause of 1 second make 2 * (1 + 1) = 4 seconds. Without a
  // distance or a speed there is no cycle, and the result is 0.
  return leg > 0 && Speed > 0 ? 2 * (leg / Speed + Pause()) : 0;
}

// As the steps count it: a pause lasts until their sum reaches the delay.
float MoveGimmick::Pause() const {
  // Adding step by step repeats the rounding of OnFixedStep. With steps of 0.02, a delay of 0.05
  // takes three of them, or 0.06 seconds.
  int steps = 0;
  for (float paused = 0; paused < Delay; paused += Clock::kFixedStep) ++steps;
  return static_cast<float>(steps) * Clock::kFixedStep;
}

// From the begin point: the way to the end, the pause there, the way back and the pause at the begin point.
float MoveGimmick::Phase() const {
  const float round = Round();
  if (round <= 0) return 0;
  const float leg = glm::distance(beginPosition, endPosition) / Speed;
  const Vec3 at = Position();
  float phase = 0;
  if (IsDelay) {
    // IsDirection has flipped on arrival, so a pause with it set is the one at the begin point.
    // With a leg and a pause of 1 second each, that pause starts at 3 and the one at the end at 1.
    phase = (IsDirection ? 2 * leg + Pause() : leg) + durationDelay;
  } else if (IsDirection) {
    phase = glm::distance(originPos + beginPosition, at) / Speed;
  } else {
    phase = leg + Pause() + glm::distance(originPos + endPosition, at) / Speed;
  }
  return Repeat(phase, round);
}

std::string MoveGimmick::GetPvPMoveData() const {
  const Vec3 at = Position();
  // The name goes through dump so that quotes in it are escaped, and fmt writes a float with
  // enough digits to read back the same value.
  return fmt::format(R"({{"name":{}, "direction":"{}", "location":"{}", "positionx":"{}", "positiony":"{}", )"
                     R"("positionz":"{}", "delayduration":"{}", "isdelay":"{}"}})",
                     nlohmann::json(node->name).dump(), TextOf(IsDirection), TextOf(IsLocalposition), at.x, at.y, at.z,
                     durationDelay, TextOf(IsDelay));
}

void MoveGimmick::SetPvPMoveData(const std::string& text) {
  try {
    const nlohmann::json state = nlohmann::json::parse(text);
    const Vec3 position{NumberAt(state, "positionx"), NumberAt(state, "positiony"), NumberAt(state, "positionz")};
    // Every field is read before the first is assigned, so a throw leaves the platform as it was.
    // IsLocalposition must be set before SetPosition, which uses it to choose the space.
    std::tie(IsDirection, IsLocalposition, IsDelay, durationDelay) =
        std::tuple{FlagAt(state, "direction"), FlagAt(state, "location"), FlagAt(state, "isdelay"),
                   NumberAt(state, "delayduration")};
    SetPosition(position);
  } catch (const std::exception&) {
    Log::Warning("The rival sent a platform's state that cannot be read");
  }
}
