/*
 * Reads animation clips from JSON and samples them at a given time. A set has one list of
 * channels, each a node path with a property, and its clips keep their tracks at the same indexes,
 * so a channel's index finds its track in whichever clip plays. A set named by its file is read
 * once and shared, but each field that uses it checks the paths against its own node. Mistakes in
 * the data are reported through Fail on the value concerned.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <map>

#include "engine/animation/Animator.h"
#include "engine/scene/Calls.h"

namespace {

// The names and `kEases` are matched by index, so a new ease goes at the same place in both. Index
// 0, "smooth", is also what a key without an ease gets; "step" has no ease, which makes the value
// jump.
constexpr const char* kEaseNames[] = {"smooth", "linear", "in", "out", "back", "bounce", "elastic", "step"};
constexpr std::optional<Ease> kEases[] = {Ease::InOutSine, Ease::Linear,    Ease::InQuad,     Ease::OutQuad,
                                          Ease::OutBack,   Ease::OutBounce, Ease::OutElastic, std::nullopt};
// In the order of ClipSet::Property, because an index found here is cast to it.
constexpr const char* kPropertyNames[] = {"position", "rotation", "scale", "active"};

std::vector<Keyframe> ReadKeys(const Value& list, ClipSet::Property property) {
  std::vector<Keyframe> keys;
  for (const Value& key : list.Items()) {
    const std::vector<Value> items = key.Items();
    if (items.size() < 2 || items.size() > 3) key.Fail("a key is [seconds, value] or [seconds, value, ease]");
    const float time = items[0].Float();
    // Equal times are allowed, and make a jump: the value runs up to the first of the two keys and
    // goes on from the second.
    if (!keys.empty() && time < keys.back().time) key.Fail("comes before the key ahead of it");
    if (property == ClipSet::Property::Active) {
      // True becomes 1 in each component and false 0. Having no ease, the state switches at the
      // key instead of blending.
      keys.push_back({time, Vec3(items[1].Bool()), std::nullopt});
    } else {
      keys.push_back({time, items[1].AsVec3(property == ClipSet::Property::Scale ? 1 : 0),
                      kEases[items.size() == 3 ? items[2].Choice(kEaseNames) : 0]});
    }
  }
  return keys;
}

void ReadTracks(const Value& tracks, AnimationClip& clip, std::vector<ClipSet::Channel>& channels) {
  for (const auto& [path, properties] : tracks.Members()) {
    for (const auto& [name, keys] : properties.Members()) {
      const auto known = std::ranges::find(kPropertyNames, name);
      if (known == std::end(kPropertyNames)) keys.Fail("is not position, rotation, scale or active");
      // A "?" at the end of a path lets the node be missing. The flag counts as 1 in the
      // subtraction, so "Arm?" is stored as "Arm".
      const bool optional = path.ends_with('?');
      const ClipSet::Channel channel{path.substr(0, path.size() - optional),
                                     static_cast<ClipSet::Property>(known - kPropertyNames), optional};
      const auto same = [&](const auto& other) {
        return other.path == channel.path && other.property == channel.property;
      };
      // A channel known from an earlier clip keeps its index, and a new one goes at the end. Only
      // path and property are compared, so the first mention decides whether the channel is
      // optional.
      const std::size_t index = std::ranges::find_if(channels, same) - channels.begin();
      if (index == channels.size()) channels.push_back(channel);
      // Clips read earlier are not widened, so their `tracks` may be shorter than `channels`; the
      // bounds check in Sample covers that.
      clip.tracks.resize(channels.size());
      clip.tracks[index] = ReadKeys(keys, channel.property);
      if (!clip.tracks[index].empty()) clip.length = std::max(clip.length, clip.tracks[index].back().time);
    }
  }
}

// [[seconds, "Path:Action(argument)"], ...]: the same calls that a button makes.
std::vector<ClipEvent> ReadEvents(const Value& list) {
  std::vector<ClipEvent> events;
  for (const Value& key : list.Items()) {
    const std::vector<Value> items = key.Items();
    if (items.size() != 2 || !items[1].IsString())
      key.Fail("an event is [seconds, \"Action\"] or [seconds, \"Path:Action(argument)\"]");
    const float time = items[0].Float();
    if (time < 0) items[0].Fail("comes before the clip starts");
    if (!events.empty() && time < events.back().time) key.Fail("comes before the event ahead of it");
    WireText wire = ParseWire(items[1].String());
    if (wire.action.empty()) items[1].Fail("names no action");
    // "." and no path both mean the animator's own node, and are stored alike so that an empty
    // path is the one case to test.
    if (wire.path == ".") wire.path.clear();
    events.push_back({time, items[1].String(), std::move(wire.path), std::move(wire.action), std::move(wire.argument)});
  }
  return events;
}

std::shared_ptr<const ClipSet> ReadSet(const Value& value) {
  auto set = std::make_shared<ClipSet>();
  for (const auto& [name, written] : value.Members()) {
    AnimationClip clip{.name = name};
    for (const auto& [key, member] : written.Members()) {
      if (key == "tracks") {
        ReadTracks(member, clip, set->channels);
      } else if (key == "events") {
        clip.events = ReadEvents(member);
      } else if (key == "loop") {
        clip.loop = member.Bool();
      } else if (key == "fade") {
        clip.fade = member.Float();
      } else if (key == "trigger") {
        clip.trigger = member.String();
      } else if (key == "next") {
        clip.next = member.String();
        // Looked up in the written set, not among the clips read so far, so a clip may name one
        // that comes after it.
        if (!value.Member(clip.next)) member.Fail("there is no clip \"" + clip.next + "\"");
      } else if (key != "length") {
        member.Fail("a clip has no such field");
      }
    }
    // Read after the loop so that it wins over the tracks wherever it stands among the fields:
    // keys up to 2 seconds with a length of 1.5 give 1.5.
    if (const auto length = written.Member("length")) clip.length = length->Float();
    // Even one whose length is written, so that no event lies beyond its end, where nothing would call it.
    if (!clip.events.empty()) clip.length = std::max(clip.length, clip.events.back().time);
    set->clips.push_back(std::move(clip));
  }
  return set;
}

}  // namespace

// Returns nothing where the clip leaves the channel alone. Otherwise it blends towards the first
// key later than `time`: with linear keys of 0 at 0 seconds and 10 at 2 seconds, 0.5 gives a
// quarter of the way, 2.5. Before the first key and after the last, that key's value holds. The
// later key is strictly after `time` and the earlier one is not, so the division never meets a
// span of zero.
std::optional<Vec3> AnimationClip::Sample(std::size_t channel, float time) const {
  if (channel >= tracks.size() || tracks[channel].empty()) return {};
  const std::vector<Keyframe>& keys = tracks[channel];
  const auto after = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (after == keys.begin()) return after->value;
  const Keyframe& before = after[-1];
  if (after == keys.end() || !after->ease) return before.value;
  return glm::mix(before.value, after->value,
                  EaseValue(*after->ease, (time - before.time) / (after->time - before.time)));
}

// The result points into `clips`, so it lasts no longer than the set.
const AnimationClip* ClipSet::Find(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &AnimationClip::name);
  return found == clips.end() ? nullptr : &*found;
}

void FieldCodec<std::shared_ptr<const ClipSet>>::Read(const Value& value, std::shared_ptr<const ClipSet>& field) {
  if (value.IsString()) {
    // Kept for the life of the program, so a file changed after its first use is not read again. A
    // null entry means that it has yet to be read.
    static std::map<std::string, std::shared_ptr<const ClipSet>> loaded;
    auto& set = loaded[value.String()];
    if (!set) {
      const std::optional<Value> file = Value::OfFile("animations/" + value.String());
      if (!file) value.Fail("there is no animations/" + value.String() + ".json");
      set = ReadSet(*file);
    }
    field = set;
  } else {
    field = ReadSet(value);
  }
  // Without an owner there is no node to search from. The checks stand outside the branches above
  // because a set from the cache may be used by a node with different children.
  if (!value.Owner()) return;
  for (const ClipSet::Channel& channel : field->channels) {
    if (!channel.optional && !value.Owner()->Find(channel.path)) {
      value.Fail("there is no node \"" + channel.path + "\" to animate");
    }
  }
  // Whether a node answers a call is known only once it has all its components, so that waits for the call itself.
  for (const AnimationClip& clip : field->clips) {
    for (const ClipEvent& event : clip.events) {
      if (!event.path.empty() && !value.Owner()->Find(event.path)) {
        value.Fail("there is no node \"" + event.path + "\" for the event \"" + event.text + "\" of " + clip.name);
      }
    }
  }
}
