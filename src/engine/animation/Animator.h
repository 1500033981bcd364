#pragma once
// Plays keyframed clips on the nodes below its own: a golfer's poses, a chest's drop. Each clip is a state. Keys are
// relative to the pose that the nodes had at first, so one set of clips serves many builds. A clip's events call
// actions as playback passes them: a banner that pops its star when it lands. See docs/drawing.md.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"

struct AnimationClip;
struct ClipEvent;
struct ClipSet;

// Written "Name", for assets/animations/Name.json, or as the set itself.
template <>
struct FieldCodec<std::shared_ptr<const ClipSet>> {
  static void Read(const Value& value, std::shared_ptr<const ClipSet>& field);
};

class Animator final : public Component {
 public:
  float speed = 1;

  void Describe(Fields& fields) override;

  // An unknown name is logged as an error. A state that is asked for while the node is hidden starts when it is shown.
  void Play();  // the default clip: `play`, or else the first
  void Play(std::string_view state, float fromSeconds = 0);
  void CrossFade(std::string_view state, float seconds);
  void SetTrigger(std::string_view trigger);  // fades to the state with that trigger, or of that name
  void Stop();                                // back to the first pose

  bool Has(std::string_view state) const;
  float Length(std::string_view state) const;  // seconds
  bool IsPlaying() const { return playing; }   // false once a clip without loop or next has ended
  std::string_view State() const;              // empty when there is none
  float Time() const { return time; }          // seconds into the state

 private:
  // One property of one node, in the order of the set's channels.
  struct Binding {
    Handle<Node> target;
    Vec4 rest{0}, fadeFrom{0};
    bool displaced = false;

    void Describe(Fields& fields) { fields.Optional("target", target).Carry(rest, displaced); }
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void PlayState(std::string state) { Play(state); }
  const AnimationClip* Require(std::string_view state) const;
  void Enter(const AnimationClip* next, float fromSeconds, float fadeSeconds);
  void Bind();
  void Pose();
  bool CallUpTo(float seconds);
  void Call(const ClipEvent& event, std::size_t index);

  std::shared_ptr<const ClipSet> clips;
  std::string play;  // starts each time the node is shown
  float phase = 0;   // how far into that clip, as a fraction: keeps a crowd out of step

  std::vector<Binding> bindings;
  const AnimationClip* clip = nullptr;
  bool playing = false;
  float time = 0;
  float fadeTime = 0, fadeLength = 0;
  std::size_t nextEvent = 0;  // of this pass through the clip, the first that has not been called
  unsigned entries = 0;       // counts the states entered, so that a call that changes state ends the calls of the old
  std::set<std::pair<const AnimationClip*, std::size_t>> unanswered;  // events already logged as calling no one
};
