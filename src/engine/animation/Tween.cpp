// The playing tweens, their settings and sequences. What they animate is in TweenKinds.cpp.

#include "engine/animation/Tween.h"

#include "engine/animation/TweenTrack.h"
#include "engine/core/Clock.h"
#include "engine/scene/Loop.h"

namespace {

using Track = std::shared_ptr<TweenTrack>;

// Shares ownership of the tracks, so a tween plays on when no Tween object refers to it any more.
// AdvanceAll drops the finished, killed, orphaned and nested ones.
std::vector<Track> playing;

bool IsLive(const Track& track) { return track && !track->finished && !track->killed && !track->IsOrphan(); }

// A copy, since calls make and kill tweens.
template <class Test>
std::vector<Track> Playing(Test test) {
  std::vector<Track> found;
  for (const Track& track : playing) {
    // A track that was nested since the last clean-up is still listed, but must not be advanced on
    // its own.
    if (!track->nested && IsLive(track) && test(*track)) found.push_back(track);
  }
  return found;
}

std::vector<Track> PlayingOn(const Node* node) {
  // A target made from a null pointer has no node and matches nothing.
  return Playing([node](const TweenTrack& track) { return node && track.Animates(node); });
}

void AdvanceAll() {
  // A tween made by a call during this loop is not in the copy, so it first advances in the next
  // frame.
  for (const Track& track : Playing([](const TweenTrack&) { return true; })) {
    track->elapsed += Clock::Delta();
    // Cleared only if Advance returns normally, so finding it still set after the Shield means
    // that it threw.
    track->advancing = true;
    Loop::Shield([&track] {
      track->Advance(static_cast<float>(track->elapsed), *track);
      track->advancing = false;
    });
    track->killed |= track->advancing;  // it threw, and would again
  }
  std::erase_if(playing, [](const Track& track) { return track->nested || !IsLive(track); });
}

// Exists for its initialisation, which hooks both functions into the loop at start-up.
const bool kJoined = Loop::On(Loop::Phase::Animate, AdvanceAll) && Loop::On(Loop::Phase::Reset, Tween::KillAll);

}  // namespace

Tween TweenTrack::Play(Track track) { return Tween(playing.emplace_back(std::move(track))); }

Tween TweenTrack::Play(TweenTarget target, float seconds, Begin begin) {
  auto track = std::make_shared<TweenTrack>();
  track->target = target.node;
  track->duration = std::max(seconds, 0.f);
  track->begin = std::move(begin);
  return Play(std::move(track));
}

Tween Tween::Sequence(const Object* owner) {
  auto track = std::make_shared<TweenTrack>();
  track->owner = owner;
  return TweenTrack::Play(std::move(track));
}

// Moves the append point to the present end before inserting. In a sequence 0.5 s long the tween
// goes in at 0.5, and a Join after it uses 0.5 as well.
Tween Tween::Append(const Tween& tween) const {
  if (track) track->lastAppendedAt = track->duration;
  return Join(tween);
}

Tween Tween::Join(const Tween& tween) const { return Insert(track ? track->lastAppendedAt : 0, tween); }

Tween Tween::Insert(float atSeconds, const Tween& tween) const {
  if (track && tween.track) track->Add(atSeconds, tween.track);
  return *this;
}

Tween Tween::Wait(float seconds) const {
  // The exchange stores the old end as the append point: at a duration of 0.4, Wait(0.3) makes it
  // 0.7, and a Join then starts at 0.4, along with the wait.
  if (track) track->lastAppendedAt = std::exchange(track->duration, track->duration + std::max(seconds, 0.f));
  return *this;
}

Tween Tween::Call(Action action) const {
  // A call is a bare track whose completion runs the action. It is made without Play, so it never
  // enters `playing` by itself.
  return Append(Tween(std::make_shared<TweenTrack>()).OnComplete(std::move(action)));
}

Tween Tween::CallAt(float atSeconds, Action action) const {
  return Insert(atSeconds, Tween(std::make_shared<TweenTrack>()).OnComplete(std::move(action)));
}

template <class T>
Tween Tween::With(T TweenTrack::*setting, T value) const {
  // Writes to the shared track, so every Tween that refers to it sees the setting; an empty Tween
  // ignores it.
  if (track) (*track).*setting = std::move(value);
  return *this;
}

Tween Tween::Eased(Ease ease) const { return With(&TweenTrack::ease, ease); }
Tween Tween::Delay(float seconds) const { return With(&TweenTrack::delay, seconds); }
Tween Tween::Relative() const { return With(&TweenTrack::relative, true); }
Tween Tween::Loop(int times) const { return With(&TweenTrack::loops, times); }
Tween Tween::Yoyo(int times) const { return Loop(times).With(&TweenTrack::yoyo, true); }
Tween Tween::Id(std::string id) const { return With(&TweenTrack::id, std::move(id)); }
Tween Tween::OnComplete(Action action) const { return With(&TweenTrack::onComplete, std::move(action)); }

bool Tween::IsPlaying() const { return IsLive(track); }

// Only sets the flag; the track leaves the list at the end of the next AdvanceAll.
void Tween::Kill() const { With(&TweenTrack::killed, true); }

void Tween::Complete() const {
  if (const Track kept = track) kept->Complete();  // a call may overwrite this Tween
}

void Tween::KillId(const std::string& id) {
  // Without the test, an empty id would kill every tween whose own id is empty.
  for (const Track& track : Playing([&id](const TweenTrack& track) { return !id.empty() && track.id == id; }))
    track->killed = true;
}

void Tween::KillOn(TweenTarget target) {
  for (const Track& track : PlayingOn(target.node)) track->killed = true;
}

void Tween::CompleteOn(TweenTarget target) {
  for (const Track& track : PlayingOn(target.node)) track->Complete();
}

bool Tween::IsPlayingOn(TweenTarget target) { return !PlayingOn(target.node).empty(); }

void Tween::KillAll() {
  // The list is emptied first, and the flag makes Tween objects still held elsewhere report that
  // they no longer play.
  for (const Track& track : std::exchange(playing, {})) track->killed = true;
}
