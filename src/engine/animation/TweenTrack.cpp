/*
 * Moves a tree of timed tracks onwards, shows their values and makes their closing calls. Advance
 * turns a time into a round and what is left of it, and PlayRound hands that to the show function
 * or to the items. Scrub and ScrubRound go to a moment without calls, earlier ones too, and serve
 * rewinding and yoyo rounds. The root is handed down so that a call which kills it stops the whole
 * walk.
 */
#include "engine/animation/TweenTrack.h"

#include <limits>

float TweenTrack::Length() const { return delay + duration * std::max(loops, 1); }

bool TweenTrack::Animates(const Node* node) const {
  return target == node || std::ranges::any_of(items, [node](const Item& item) { return item.track->Animates(node); });
}

bool TweenTrack::HasTarget(bool alive) const {
  if (begin) return (target != nullptr) == alive;
  return std::ranges::any_of(items, [alive](const Item& item) { return item.track->HasTarget(alive); });
}

// While its owner lives a sequence goes on to its last call, unless it would go round for ever with nothing to show.
bool TweenTrack::IsOrphan() const {
  if (owner.WasSet() && !owner.Target()) return true;
  return (!owner.WasSet() || loops < 0) && HasTarget(false) && !HasTarget(true);
}

void TweenTrack::Add(float start, std::shared_ptr<TweenTrack> item) {
  item->nested = true;
  // An endless item has no length to add to this one's duration, so it is cut to one round.
  item->loops = std::max(item->loops, 1);
  duration = std::max(duration, start + item->Length());
  items.insert(std::ranges::upper_bound(items, start, {}, &Item::start), {start, std::move(item)});
}

void TweenTrack::Advance(float time, const TweenTrack& root) {
  time -= delay;
  if (time < 0 || finished || killed || IsOrphan()) return;
  const bool ends = duration <= 0 || (loops >= 0 && time >= duration * loops);
  // With duration 2 and 3 loops, time 5 gives round 2 with 1 left over. Time 6 ends the track,
  // still in round 2.
  const int wantedRound = duration <= 0 ? 0 : ends ? std::max(loops - 1, 0) : static_cast<int>(time / duration);

  constexpr float kEnd = std::numeric_limits<float>::infinity();  // safe from the rounding of summed lengths
  while (round < wantedRound && !root.killed) {
    PlayRound(kEnd, root);
    ++round;
    if (!yoyo && !root.killed) {
      ScrubRound(0);
      for (const Item& item : items) item.track->Rearm();
    }
  }
  if (!root.killed) PlayRound(ends ? kEnd : std::max(time - round * duration, 0.f), root);
  if (!ends || root.killed) return;
  finished = true;
  if (onComplete) onComplete();
}

void TweenTrack::Complete() {
  if (advancing || finished || killed) return;
  // Makes the running round the last, since the infinite time below can't be turned into a round
  // number.
  if (loops < 0) loops = round + 1;
  advancing = true;
  Advance(std::numeric_limits<float>::infinity(), *this);
  killed = true;
}

void TweenTrack::PlayRound(float time, const TweenTrack& root) {
  if (begin && !show) show = begin(*target, relative);
  if (begin || (yoyo && round > 0)) return ScrubRound(yoyo && round % 2 ? duration - time : time);
  for (std::size_t i = 0; i < items.size() && items[i].start <= time && !root.killed; ++i) {
    items[i].track->Advance(time - items[i].start, root);
  }
}

void TweenTrack::Scrub(float time) {
  time = std::max(time - delay, 0.f);
  // The cap keeps the very end in the last round: duration 2, 2 loops and time 4 give round 1 with
  // 2 left, so a yoyo is back at its start.
  const int at = duration > 0 ? static_cast<int>(std::min<float>(time / duration, loops - 1)) : 0;
  time -= at * duration;
  ScrubRound(yoyo && at % 2 ? duration - time : time);
}

void TweenTrack::ScrubRound(float time) {
  if (show && target) show(time >= duration ? 1 : time <= 0 ? 0 : EaseValue(ease, time / duration));
  // What lies ahead is undone from the back, so that the earliest start value remains.
  for (auto item = items.rbegin(); item != items.rend() && item->start > time; ++item) item->track->Scrub(0);
  for (auto item = items.begin(); item != items.end() && item->start <= time; ++item)
    item->track->Scrub(time - item->start);
}

// The show functions stay, so a new round begins from the values first read.
void TweenTrack::Rearm() {
  finished = false;
  round = 0;
  for (const Item& item : items) item.track->Rearm();
}
