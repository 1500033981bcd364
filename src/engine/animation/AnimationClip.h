#pragma once
// Keyframed clips as an Animator plays them. See docs/drawing.md.

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/scene/Event.h"

struct Keyframe {
  float time;  // seconds
  Vec3 value;
  std::optional<Ease> ease;  // on the way to this key; without one it jumps
};

// A moment of a clip that calls an action of the animated node, or of a node below it, as playback passes it.
struct ClipEvent {
  float time;        // seconds
  std::string text;  // as written, "Path:Action(argument)", which names the key
  std::string path;  // empty for the animator's own node
  std::string action;
  ActionArgument argument;
};

struct AnimationClip {
  std::string name, trigger, next;
  float length = 0, fade = 0.1f;  // seconds
  bool loop = false;
  std::vector<std::vector<Keyframe>> tracks;  // one for each of the set's channels, empty where it leaves one alone
  std::vector<ClipEvent> events;              // in the order of their times

  std::optional<Vec3> Sample(std::size_t channel, float time) const;
};

struct ClipSet {
  enum class Property { Position, Rotation, Scale, Active };
  struct Channel {
    std::string path;
    Property property;
    bool optional = false;
  };

  std::vector<Channel> channels;
  std::vector<AnimationClip> clips;

  const AnimationClip* Find(std::string_view name) const;
};
