/*
 * Moves, scales and turns nodes over time, and does the same for the ambient light and the clock's
 * scale. The ease calls pack start, end and timing into an entry of one list. OnFrame goes through
 * that list, applies the value for the present time and moves the time on; a tween that is due
 * gets its exact end value and then its handler. Entries run in the order they were added, so of
 * two tweens on the same property the later one wins the frame. Stopping removes an entry without
 * its handler and leaves the target where it is.
 */
#include "foundation/TweenManager.h"

#include "engine/core/Clock.h"
#include "engine/render/Daylight.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scenes.h"

REGISTER_COMPONENT(TweenManager);

using TweenType = TweenManager::TweenType;

// One running tween. A kind with a single value uses x.
struct TweenInformation {
  // A handle rather than a pointer, so that OnFrame can tell when the node is gone.
  Handle<Node> _targetObject;
  EaseType _easeType;
  TweenType _tweenType;
  Vec3 _start, _end;
  float _currentTime;  // negative while it waits out its delay
  float _time;
  bool _isLocal = false;
  bool _isRigidbody = false;
  EventHandler _endEventHandler;

  // The light and the clock have no node. Without this test OnFrame would drop their tweens as if
  // the target had been destroyed.
  bool HasTargetKind() const { return _tweenType != TweenType::Ambient && _tweenType != TweenType::TimeScale; }
  Vec3 CurrentValue() const;
  void Apply(Vec3 value, bool isLocal) const;
  void Finish() const;
};

namespace {

Handle<TweenManager> sharedManager;

Vec3 PositionOf(const Handle<Node> node, bool isLocal) { return isLocal ? node->LocalPosition() : node->Position(); }

void SetPosition(Node& node, Vec3 position, bool isLocal) {
  isLocal ? node.SetLocalPosition(position) : node.SetPosition(position);
}

// Sky and ground get the same colour; a scene without a Daylight stays as it is.
void SetAmbient(Vec3 rgb) {
  if (Daylight* daylight = Scenes::Find<Daylight>()) {
    daylight->lighting.skyFill = daylight->lighting.groundFill = {rgb.r, rgb.g, rgb.b, 0};
  }
}

// Chooses between the end angle and the same angle a full turn away, whichever is nearer to the
// start. From 350 to 10 it returns 370, a turn of 20 degrees instead of 340. At exactly half a
// turn the other angle wins: from 0 to 180 it returns -180.
float Unwrapped(float start, float end) {
  const float candidate = start > end ? end + 360 : end - 360;
  return std::abs(start - end) < std::abs(start - candidate) ? end : candidate;
}

}  // namespace

// Eases each axis on its own. OnFrame finishes a tween of zero duration before it gets here, so
// the division never meets a zero time.
Vec3 TweenInformation::CurrentValue() const {
  Vec3 value;
  for (int i = 0; i < 3; ++i)
    value[i] = TweenManager::GetEaseTypeValue(_easeType, _start[i], _end[i], _currentTime / _time);
  return value;
}

// The space is a parameter, not read from the field, because Finish may choose another than the
// frames before it.
void TweenInformation::Apply(Vec3 value, bool isLocal) const {
  switch (_tweenType) {
    case TweenType::Position: return SetPosition(*_targetObject, value, isLocal);
    case TweenType::Scale: return _targetObject->SetLocalScale(value);
    case TweenType::Rotation: return isLocal ? _targetObject->SetLocalEuler(value) : _targetObject->SetEuler(value);
    case TweenType::Ambient: return SetAmbient(value);
    case TweenType::TimeScale: return Clock::SetScale(value.x);
    case TweenType::PositionX:
    case TweenType::PositionY:
    case TweenType::PositionZ: {
      // Starts from the node's present position and replaces one axis, so tweens on X and Y can
      // run together without undoing each other.
      Vec3 position = PositionOf(_targetObject, isLocal);
      // Needs PositionX, PositionY and PositionZ to follow one another in the enum.
      position[static_cast<int>(_tweenType) - static_cast<int>(TweenType::PositionX)] = value.x;
      return SetPosition(*_targetObject, position, isLocal);
    }
  }
}

// Sets the end value itself, since a frame rarely falls exactly on the duration. The handler runs
// afterwards and finds the target in place.
void TweenInformation::Finish() const {
  Apply(_end, _isLocal && !(_isRigidbody && _tweenType == TweenType::Position));
  Loop::Shield(_endEventHandler);
}

// With one handler empty the result is the other one, and with both empty it is empty too, so it
// can still be tested as such.
EventHandler Combine(EventHandler first, EventHandler second) {
  if (!first || !second) return first ? first : second;
  return [first = std::move(first), second = std::move(second)] {
    first();
    second();
  };
}

TweenManager* TweenManager::GetSharedInstance() {
  // Made at first use, and again if the earlier manager has been destroyed.
  if (!sharedManager) sharedManager = Node::Create("TweenManager")->Add<TweenManager>();
  return sharedManager;
}

void TweenManager::OnFrame() {
  if (_isPause) return;
  // The size is read anew at each step, so a tween that a handler adds gets its first step in this
  // same frame.
  for (std::size_t index = 0; index < _tweenObjectList.size();) {
    const std::shared_ptr<TweenInformation> tween = _tweenObjectList[index];  // its handler may stop it
    // A tween whose target is gone ends without its handler.
    if (tween->HasTargetKind() && !tween->_targetObject) {
      std::erase(_tweenObjectList, tween);
      return;
    }
    // Tested before the time moves on: with a duration of 1 and frames of 0.25, four frames apply
    // the values at 0, 0.25, 0.5 and 0.75, and the fifth finishes.
    if (tween->_currentTime >= 0 && tween->_currentTime >= tween->_time) {
      tween->Finish();
      // Looked up by value, not by index, because the handler may have changed the list; if it has
      // already removed the entry, nothing happens. The index stays, since the next entry moves
      // into this place.
      std::erase(_tweenObjectList, tween);
      continue;
    }
    if (tween->_currentTime >= 0) tween->Apply(tween->CurrentValue(), tween->_isLocal);
    // Time left over from the delay counts: after a delay of 0.1, a frame of 0.25 puts the tween
    // at 0.15.
    tween->_currentTime += Clock::Delta();
    ++index;
  }
}

void TweenManager::Add(TweenInformation tween) {
  _tweenObjectList.push_back(std::make_shared<TweenInformation>(std::move(tween)));
}

void TweenManager::PositionEase(Node* targetObject, EaseType type, Vec3 end, float duration, bool isLocal,
                                bool isRigidbody, EventHandler hdr) {
  PositionEaseDelay(targetObject, type, end, duration, 0, isLocal, isRigidbody, std::move(hdr));
}

void TweenManager::PositionEase(Node* targetObject, EaseType type, Vec3 start, Vec3 end, float duration, bool isLocal,
                                bool isRigidbody, EventHandler hdr) {
  Add({targetObject, type, TweenType::Position, start, end, 0, duration, isLocal, isRigidbody, std::move(hdr)});
}

void TweenManager::PositionEaseDelay(Node* targetObject, EaseType type, Vec3 end, float duration, float delay,
                                     bool isLocal, bool isRigidbody, EventHandler hdr) {
  // The start is read now, not when the delay ends. A node moved in the meantime jumps back to
  // this position as the tween begins.
  Add({targetObject, type, TweenType::Position, PositionOf(targetObject, isLocal), end, -delay, duration, isLocal,
       isRigidbody, std::move(hdr)});
}

void TweenManager::PositionXYZEase(Node* targetObject, EaseType type, TweenType tweentype, float start, float end,
                                   float duration, bool isLocal, bool isRigidbody, EventHandler hdr) {
  PositionXYZEaseDelay(targetObject, type, tweentype, start, end, 0, duration, isLocal, isRigidbody, std::move(hdr));
}

// Here the delay comes before the duration, the reverse of PositionEaseDelay. Both are floats, so
// the compiler does not notice a swap.
void TweenManager::PositionXYZEaseDelay(Node* targetObject, EaseType type, TweenType tweentype, float start, float end,
                                        float delay, float duration, bool isLocal, bool isRigidbody, EventHandler hdr) {
  // The number fills all three components, of which Apply uses only x.
  Add({targetObject, type, tweentype, Vec3(start), Vec3(end), -delay, duration, isLocal, isRigidbody, std::move(hdr)});
}

void TweenManager::ScaleEase(Node* targetObject, EaseType type, Vec3 end, float duration, EventHandler hdr) {
  ScaleEaseDelay(targetObject, type, end, duration, 0, std::move(hdr));
}

void TweenManager::ScaleEase(Node* targetObject, EaseType type, Vec3 start, Vec3 end, float duration,
                             EventHandler hdr) {
  Add({targetObject, type, TweenType::Scale, start, end, 0, duration, true, false, std::move(hdr)});
}

void TweenManager::ScaleEaseDelay(Node* targetObject, EaseType type, Vec3 end, float duration, float delay,
                                  EventHandler hdr) {
  const Handle<Node> target = targetObject;
  // As with positions, the starting scale is the one at the time of the call, even with a delay.
  Add({target, type, TweenType::Scale, target->LocalScale(), end, -delay, duration, true, false, std::move(hdr)});
}

void TweenManager::RotationEase(Node* targetObject, EaseType type, Quat end, float duration, bool isLocal,
                                EventHandler hdr) {
  const Handle<Node> target = targetObject;
  RotationEase(target, type, isLocal ? target->LocalRotation() : target->Rotation(), end, duration, isLocal,
               std::move(hdr));
}

void TweenManager::RotationEase(Node* targetObject, EaseType type, Quat start, Quat end, float duration, bool isLocal,
                                EventHandler hdr) {
  const Vec3 from = ToEuler(start);
  Vec3 to = ToEuler(end);
  // The angles are eased axis by axis, so each is unwrapped by itself. The stored end may lie
  // outside a single turn, which is still the same direction.
  for (int i = 0; i < 3; ++i) to[i] = Unwrapped(from[i], to[i]);
  Add({targetObject, type, TweenType::Rotation, from, to, 0, duration, isLocal, false, std::move(hdr)});
}

// The delay is spent outside the list, unlike in the other delayed calls. The starting rotation is
// therefore read when the wait is over, and until then IsTargetObject does not see the tween and
// RemoveEaseStop does not cancel it.
void TweenManager::RotationEaseDelay(Node* targetObject, EaseType type, Quat end, float duration, float delay,
                                     bool isLocal, EventHandler hdr) {
  After(delay, Guarded(targetObject, [=, this] { RotationEase(targetObject, type, end, duration, isLocal, hdr); }));
}

void TweenManager::AmbientLightEase(EaseType type, Color start, Color end, float duration) {
  // Only red, green and blue are eased; the alpha of both colours is ignored.
  Add({nullptr, type, TweenType::Ambient, {start.r, start.g, start.b}, {end.r, end.g, end.b}, 0, duration});
}

void TweenManager::TimeScaleEase(EaseType type, float start, float end, float duration) {
  Add({nullptr, type, TweenType::TimeScale, Vec3(start), Vec3(end), 0, duration});
}

// Removes only the oldest match, so a second tween of the same kind on the target runs on.
void TweenManager::StopFirst(const Node* targetObject, bool (*isKind)(TweenType)) {
  const auto first = std::ranges::find_if(_tweenObjectList, [&](const auto& tween) {
    return tween->_targetObject == targetObject && isKind(tween->_tweenType);
  });
  if (first != _tweenObjectList.end()) _tweenObjectList.erase(first);
}

void TweenManager::PositionEaseStop(const Node* targetObject) {
  // Relies on the single-axis kinds standing last in the enum. If X and Y are both running, it
  // takes two calls to stop them.
  StopFirst(targetObject, [](TweenType kind) { return kind == TweenType::Position || kind >= TweenType::PositionX; });
}

void TweenManager::ScaleEaseStop(const Node* targetObject) {
  StopFirst(targetObject, [](TweenType kind) { return kind == TweenType::Scale; });
}

void TweenManager::RotateEaseStop(const Node* targetObject) {
  StopFirst(targetObject, [](TweenType kind) { return kind == TweenType::Rotation; });
}

void TweenManager::RotationEaseStop(const Node* targetObject) {
  StopAllRoutines();
  // Takes the target's oldest tween whatever its kind, where RotateEaseStop takes only a rotation.
  StopFirst(targetObject, [](TweenType) { return true; });
}

// Removes the target's tweens of every kind at once, with those still waiting out a delay in the
// list.
void TweenManager::RemoveEaseStop(const Node* targetObject) {
  std::erase_if(_tweenObjectList, [targetObject](const auto& tween) { return tween->_targetObject == targetObject; });
}

// Also true during a delay, and within a tween's own end handler, as the entry is removed only
// after that has run.
bool TweenManager::IsTargetObject(const Node* obj) const {
  return std::ranges::any_of(_tweenObjectList, [obj](const auto& tween) { return tween->_targetObject == obj; });
}

void ExtensionMethod::ScaleUP(Node* t, Vec3 begin, Vec3 end, EaseType easeType, float time) {
  // Must come first, because this form of ScaleEase takes the node's present scale as its start.
  t->SetLocalScale(begin);
  TweenManager::GetSharedInstance()->ScaleEase(t, easeType, end, time);
}
