#pragma once
// What a Tween refers to: a stretch of time that shows a value, holds other tracks, or only ends in a call.

#include <vector>

#include "engine/animation/Tween.h"

struct TweenTrack {
  using Show = std::function<void(float progress)>;
  using Begin = std::function<Show(Node& target, bool relative)>;  // reads the start value

  struct Item {
    float start;
    std::shared_ptr<TweenTrack> track;
  };

  // Puts a new track among the playing ones.
  static Tween Play(TweenTarget target, float seconds, Begin begin);
  static Tween Play(std::shared_ptr<TweenTrack> track);

  float Length() const;  // with its delay and loops; an endless one counts once
  bool Animates(const Node* node) const;
  bool IsOrphan() const;

  void Add(float start, std::shared_ptr<TweenTrack> item);
  void Advance(float time, const TweenTrack& root);  // onwards only; it stops where a call kills the root
  void Complete();

  Handle<Node> target;
  AnyHandle owner;
  std::string id;
  Begin begin;
  Action onComplete;
  Ease ease = Ease::OutQuad;
  float delay = 0, duration = 0;
  int loops = 1;
  bool yoyo = false, relative = false;

  std::vector<Item> items;  // by their start
  float lastAppendedAt = 0;

  double elapsed = 0;
  bool nested = false, advancing = false, finished = false, killed = false;

 private:
  bool HasTarget(bool alive) const;
  void PlayRound(float time, const TweenTrack& root);
  void Scrub(float time);  // shows that moment, without any calls
  void ScrubRound(float time);
  void Rearm();

  Show show;
  int round = 0;
};
