#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

REGISTER_COMPONENT(Animator);

namespace {

using Property = ClipSet::Property;

// Every property travels as four numbers.
Quat AsQuat(Vec4 v) { return {v.w, v.x, v.y, v.z}; }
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
  if (t >= 1 || property == Property::Active) return to;
  return property == Property::Rotation ? AsVec4(glm::slerp(AsQuat(from), AsQuat(to), t)) : glm::mix(from, to, t);
}

}  // namespace

void Animator::Describe(Fields& fields) {
  fields.FIELD(clips).FIELD(play).FIELD(phase).FIELD(speed).Carry(bindings);
  fields.Action("Play", &Animator::PlayState).ACTION(Stop);
}

void Animator::OnEnable() {
  if (playing || play.empty()) return;
  if (const AnimationClip* first = Require(play)) Enter(first, phase * first->length, 0);
}

void Animator::OnDisable() {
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
    const auto found = std::ranges::find(clips->clips, trigger, &AnimationClip::trigger);
    if (found != clips->clips.end()) return Enter(&*found, 0, found->fade);
  }
  if (const AnimationClip* next = Require(trigger)) Enter(next, 0, next->fade);
}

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
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    if (const Node* target = bindings[i].target) bindings[i].fadeFrom = Read(*target, clips->channels[i].property);
  }
  clip = next;
  playing = next != nullptr;
  time = fromSeconds;
  fadeTime = 0;
  fadeLength = IsRunning() ? fadeSeconds : 0;
  Pose();
}

void Animator::Bind() {
  if (!bindings.empty()) return;
  for (const ClipSet::Channel& channel : clips->channels) {
    Node* target = node->Find(channel.path);
    bindings.push_back({target, target ? Read(*target, channel.property) : Vec4(0)});
  }
}

void Animator::OnFrame() {
  if (!playing) return;
  time += Clock::Delta() * speed;
  fadeTime += Clock::Delta();
  if (clip->loop) {
    time = clip->length > 0 ? Repeat(time, clip->length) : 0;
  } else if (time >= clip->length) {
    const float over = time - clip->length;
    time = clip->length;
    if (const AnimationClip* next = clip->next.empty() ? nullptr : clips->Find(clip->next)) {
      Pose();
      return Enter(next, over, next->fade);
    }
    playing = fadeTime < fadeLength;
  }
  Pose();
}

// What no clip is moving is left alone, so that the game can place it.
void Animator::Pose() {
  const float weight = fadeTime < fadeLength ? glm::smoothstep(0.f, fadeLength, fadeTime) : 1;
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    Binding& binding = bindings[i];
    const std::optional<Vec3> key = clip ? clip->Sample(i, time) : std::nullopt;
    if (!binding.target || (!key && !binding.displaced)) continue;
    const Property property = clips->channels[i].property;
    const Vec4 goal = key ? Apply(property, binding.rest, *key) : binding.rest;
    binding.displaced = key || weight < 1;
    Write(*binding.target, property, Blend(property, binding.fadeFrom, goal, weight));
  }
}
