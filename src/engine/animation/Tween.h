#pragma once
// Animations for screens. A tween plays from the moment it is made, on game time, whether its node is active or not:
//
//   Tween::Scale(icon, 1.1f, 0.3f).Eased(Ease::OutBack).Delay(0.2f).OnComplete(Guard([this] { Show(); }));
//   Tween::Sequence(this).Wait(0.4f).Append(Tween::Scale(chest, 0.1f, 0.3f).Relative()).Loop().Id("FREE_CHEST");
//
// It reads its start value when its turn first comes, eases OutQuad unless told otherwise, and dies silently when its
// target is gone. A Tween object only refers to the animation: dropping it changes nothing, and an empty one is safe.

#include <memory>
#include <string>

#include "engine/animation/Ease.h"
#include "engine/scene/Node.h"

struct TweenTrack;

// A node, or a component that stands for its node; pointer or handle.
struct TweenTarget {
  TweenTarget(Node* node) : node(node) {}
  TweenTarget(const Component* component) : node(component ? component->node : nullptr) {}
  template <class T>
  TweenTarget(const Handle<T>& handle) : TweenTarget(handle.Get()) {}

  Node* node;
};

class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  // Position: in the world, in the parent's space, or from the anchors.
  static Tween Move(TweenTarget target, Vec3 to, float seconds);
  static Tween LocalMove(TweenTarget target, Vec3 to, float seconds);
  static Tween LocalMoveX(TweenTarget target, float to, float seconds);
  static Tween LocalMoveY(TweenTarget target, float to, float seconds);
  static Tween AnchoredMove(TweenTarget target, Vec2 to, float seconds);
  static Tween AnchoredMoveY(TweenTarget target, float to, float seconds);
  static Tween Jump(TweenTarget target, Vec3 to, float height, int jumps, float seconds);  // Linear by default

  // Scale and local rotation.
  static Tween Scale(TweenTarget target, Vec3 to, float seconds);
  static Tween Scale(TweenTarget target, float to, float seconds);
  static Tween ScaleY(TweenTarget target, float to, float seconds);
  static Tween Rotate(TweenTarget target, Vec3 toDegrees, float seconds);  // the short way round
  static Tween Spin(TweenTarget target, Vec3 byDegrees, float seconds);    // any number of turns

  // Looks. Fade takes the node's CanvasGroup, or else its Graphic; a node with neither is given a group.
  static Tween Fade(TweenTarget target, float alpha, float seconds);
  static Tween Fill(TweenTarget target, float to, float seconds);  // its Image

  // Out and back to where it was, in dying swings: `vibrato` a second, `elasticity` of the way to the other side.
  static Tween PunchScale(TweenTarget target, float by, float seconds, int vibrato = 10, float elasticity = 1);
  static Tween PunchRotation(TweenTarget target, Vec3 by, float seconds, int vibrato = 10, float elasticity = 1);
  static Tween Shake(TweenTarget target, Vec3 reach, float seconds, int vibrato = 10);

  // Anything else, such as a counter.
  static Tween Number(TweenTarget target, float from, float to, float seconds, std::function<void(float)> show);

  // A sequence ends with its owner: usually `this`, so that its calls may capture that. Null outlives every scene.
  static Tween Sequence(const Object* owner);
  Tween Append(const Tween& tween) const;  // after all that is in it so far
  Tween Join(const Tween& tween) const;    // together with the last one appended
  Tween Insert(float atSeconds, const Tween& tween) const;
  Tween Wait(float seconds) const;
  Tween Call(Action action) const;
  Tween CallAt(float atSeconds, Action action) const;

  // Settings, for before it plays or joins a sequence.
  Tween Eased(Ease ease) const;
  Tween Delay(float seconds) const;
  Tween Relative() const;                  // the end value is an offset from the start
  Tween Loop(int times = kForever) const;  // each time from the start
  Tween Yoyo(int times = kForever) const;  // every other time backwards
  Tween Id(std::string id) const;
  Tween OnComplete(Action action) const;

  bool IsPlaying() const;
  void Kill() const;      // where it stands, without OnComplete
  void Complete() const;  // jumps to the end with its calls; an endless one ends its round

  // By id, or all that animate a node, with the sequences that they are in.
  static void KillId(const std::string& id);
  static void KillOn(TweenTarget target);
  static void CompleteOn(TweenTarget target);
  static bool IsPlayingOn(TweenTarget target);
  static void KillAll();

 private:
  friend struct TweenTrack;
  explicit Tween(std::shared_ptr<TweenTrack> track) : track(std::move(track)) {}
  template <class T>
  Tween With(T TweenTrack::*setting, T value) const;

  std::shared_ptr<TweenTrack> track;
};
