/*
 * Moves a set's clips along in time, samples every channel and writes the result to the bound
 * nodes. Each change of state, Stop included, goes through Enter, which binds the channels,
 * records the present pose as the start of a fade and poses at once. OnFrame then advances the
 * time, calls the events passed and poses again. Bindings and the set's channels share one index,
 * so their orders must agree. An event's action may itself change the state, so a frame is given
 * up as soon as CallUpTo returns false.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Calls.h"

REGISTER_COMPONENT(Animator);

namespace {

using Property = ClipSet::Property;

// Every property travels as four numbers.
Quat AsQuat(Vec4 v) { return {v.w, v.x, v.y, v.z}; }
// The vector keeps w last while the quaternion's constructor takes it first; the two conversions
// must stay inverse, or a rotation that is read and written back comes out changed.
Vec4 AsVec4(Quat q) { return {q.x, q.y, q.z, q.w}; }

Vec4 Read(const Node& node, Property property) {
  switch (property) {
    case Property::Position: return {node.LocalPosition(), 0};
    case Property::Rotation: return AsVec4(node.LocalRotation());
    case Property::Scale: return {node.LocalScale(), 0};
    case Property::Active: return Vec4(node.IsActive());
  }
  return {};
}

void Write(Node& node, Property property, Vec4 value) {
  switch (property) {
    case Property::Position: return node.SetLocalPosition(value);
    case Property::Rotation: return node.SetLocalRotation(AsQuat(value));
    case Property::Scale: return node.SetLocalScale(Vec3(value));
    case Property::Active: return node.SetActive(value.x != 0);
  }
}

// Lays a key over the rest value: position adds, scale multiplies (rest 2 with key 1.5 gives 3),
// and rotation multiplies on the right, so the key turns about the node's own rest axes. Active
// takes the key alone.
Vec4 Apply(Property property, Vec4 rest, Vec3 key) {
  switch (property) {
    case Property::Position: return rest + Vec4(key, 0);
    case Property::Rotation: return AsVec4(AsQuat(rest) * FromEuler(key));
    case Property::Scale: return rest * Vec4(key, 0);
    case Property::Active: return Vec4(key.x);
  }
  return rest;
}

Vec4 Blend(Property property, Vec4 from, Vec4 to, float t) {
  // A full weight returns the goal itself, free of rounding. Active has no halfway, so it switches
  // as soon as a fade begins.
  if (t >= 1 || property == Property::Active) return to;
  return property == Property::Rotation ? AsVec4(glm::slerp(AsQuat(from), AsQuat(to), t)) : glm::mix(from, to, t);
}

}  // namespace

void Animator::Describe(Fields& fields) {
  fields.FIELD(clips).FIELD(play).FIELD(phase).FIELD(speed).Carry(bindings);
  fields.Action("Play", &Animator::PlayState).ACTION(Stop);
}

void Animator::OnEnable() {
  // A state asked for while the node was hidden has already set `playing`, and the default clip
  // must not replace it.
  if (playing || play.empty()) return;
  if (const AnimationClip* first = Require(play)) Enter(first, phase * first->length, 0);
}

void Animator::OnDisable() {
  // Hiding the node ends the state, so the next OnEnable starts `play` again. While the node is
  // still active in the scene, `playing` stays set and OnEnable lets the state go on.
  if (!node->IsActiveInScene()) playing = false;
}

void Animator::Play() {
  if (clips && !clips->clips.empty()) Play(play.empty() ? clips->clips.front().name : play);
}

void Animator::Play(std::string_view state, float fromSeconds) {
  if (const AnimationClip* next = Require(state)) Enter(next, fromSeconds, 0);
}

void Animator::CrossFade(std::string_view state, float seconds) {
  if (const AnimationClip* next = Require(state)) Enter(next, 0, seconds);
}

void Animator::SetTrigger(std::string_view trigger) {
  if (clips) {
    // Where clips share a trigger, the first in the set wins.
    const auto found = std::ranges::find(clips->clips, trigger, &AnimationClip::trigger);
    if (found != clips->clips.end()) return Enter(&*found, 0, found->fade);
  }
  if (const AnimationClip* next = Require(trigger)) Enter(next, 0, next->fade);
}

// With no clip no channel has a key, so Pose writes the rest value to each displaced one, at full
// weight because the fade is 0.
void Animator::Stop() { Enter(nullptr, 0, 0); }

bool Animator::Has(std::string_view state) const { return clips && clips->Find(state); }
float Animator::Length(std::string_view state) const { return Has(state) ? clips->Find(state)->length : 0; }
std::string_view Animator::State() const { return clip ? clip->name : std::string_view(); }

const AnimationClip* Animator::Require(std::string_view state) const {
  if (Has(state)) return clips->Find(state);
  Log::Error("{} has no clip \"{}\"", node->Path(), state);
  return nullptr;
}

void Animator::Enter(const AnimationClip* next, float fromSeconds, float fadeSeconds) {
  if (!clips) return;
  Bind();
  // Must come before Pose, which overwrites the values that the fade starts from.
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    if (const Node* target = bindings[i].target) bindings[i].fadeFrom = Read(*target, clips->channels[i].property);
  }
  clip = next;
  playing = next != nullptr;
  time = fromSeconds;
  ++entries;
  // The first event at or after the start, so one exactly there is still called: with events at 0,
  // 0.5 and 1, starting at 0.5 gives index 1. The events must be sorted by time.
  nextEvent =
      next ? std::ranges::lower_bound(next->events, fromSeconds, {}, &ClipEvent::time) - next->events.begin() : 0;
  fadeTime = 0;
  fadeLength = IsRunning() ? fadeSeconds : 0;
  Pose();
}

void Animator::Bind() {
  if (!bindings.empty()) return;
  for (const ClipSet::Channel& channel : clips->channels) {
    Node* target = node->Find(channel.path);
    // A channel whose node is not found still gets an entry, without a target, to keep the indexes
    // in step with the channels.
    bindings.push_back({target, target ? Read(*target, channel.property) : Vec4(0)});
  }
}

void Animator::OnFrame() {
  if (!playing) return;
  time += Clock::Delta() * speed;
  // The fade ignores `speed`: a slowed clip still fades in within its given seconds.
  fadeTime += Clock::Delta();
  if (clip->loop) {
    // Each pass calls its own events, also when one frame spans several passes; a clip of no length passes once a
    // frame.
    constexpr int kMostPasses = 64;
    if (clip->length <= 0) {
      time = 0;
      nextEvent = 0;
    }
    // With a length of 1 and a time of 2.3, the events up to the end are called twice and 0.3
    // remains for the call at the bottom. Past the limit, Repeat drops all remaining passes at
    // once.
    for (int pass = 0; clip->length > 0 && time >= clip->length; ++pass) {
      if (!CallUpTo(clip->length)) return;
      nextEvent = 0;
      time = pass < kMostPasses ? time - clip->length : Repeat(time, clip->length);
    }
    if (clip->length > 0 && time < 0) time = Repeat(time, clip->length);  // played backwards: it wraps, calling nothing
  } else if (time >= clip->length) {
    const float over = time - clip->length;
    time = clip->length;
    if (!CallUpTo(time)) return;
    if (const AnimationClip* next = clip->next.empty() ? nullptr : clips->Find(clip->next)) {
      // Puts the nodes at the clip's last instant, so that Enter fades from there and not from the
      // previous frame's pose. The time left over carries on: 1.04 s into a clip of 1 s starts the
      // next at 0.04.
      Pose();
      Enter(next, over, next->fade);
      nextEvent = 0;  // what the next clip passed in this frame, it calls in this frame
      if (CallUpTo(time)) Pose();
      return;
    }
    // An ended clip holds its last instant until its fade is done too; the frame that completes
    // the fade still poses below.
    playing = fadeTime < fadeLength;
  }
  if (CallUpTo(time)) Pose();
}

// False when a call left this state: it played another clip, stopped this one, or hid the node.
bool Animator::CallUpTo(float seconds) {
  const AnimationClip* const calling = clip;
  // Entering the same clip again leaves `clip` unchanged, so only the count reveals it.
  const unsigned entry = entries;
  while (nextEvent < calling->events.size() && calling->events[nextEvent].time <= seconds) {
    // Moves on before the call, since an Enter inside it sets `nextEvent` for the new state.
    const std::size_t index = nextEvent++;
    Call(calling->events[index], index);
    if (entries != entry || !IsRunning()) return false;
  }
  return true;
}

void Animator::Call(const ClipEvent& event, std::size_t index) {
  Node* at = event.path.empty() ? node : node->Find(event.path);
  if (Component* performer = at ? FindPerformer(*at, event.action) : nullptr)
    return Perform(*performer, event.action, event.argument);
  // Reached only if no component on the node performs an action of that name.
  if (at && (event.action == "Show" || event.action == "Hide")) return at->SetActive(event.action == "Show");
  if (unanswered.emplace(clip, index).second) {
    Log::Error("{}: the event \"{}\" at {} s of the clip \"{}\" calls nothing: {} has no action {}", node->Path(),
               event.text, event.time, clip->name, at ? at->Path() : event.path, event.action);
  }
}

// What no clip is moving is left alone, so that the game can place it.
void Animator::Pose() {
  // Without a fade the test is false, which also keeps smoothstep from getting two equal edges. A
  // quarter of the way through a fade the weight is about 0.16.
  const float weight = fadeTime < fadeLength ? glm::smoothstep(0.f, fadeLength, fadeTime) : 1;
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    Binding& binding = bindings[i];
    const std::optional<Vec3> key = clip ? clip->Sample(i, time) : std::nullopt;
    if (!binding.target || (!key && !binding.displaced)) continue;
    const Property property = clips->channels[i].property;
    const Vec4 goal = key ? Apply(property, binding.rest, *key) : binding.rest;
    // A channel that lost its key fades back to rest and stays displaced until a full weight has
    // written the rest value; later poses skip it.
    binding.displaced = key || weight < 1;
    Write(*binding.target, property, Blend(property, binding.fadeFrom, goal, weight));
  }
}
