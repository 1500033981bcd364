// Compares a step's touches with those of the step before, and tells the listeners.

#include "engine/physics/detail/Simulation.h"
#include "engine/scene/Loop.h"

namespace Physics {
namespace {

enum class Moment { Enter, Stay, Exit };

// One callback to make later. The last field is set only when the body sits on another node than
// its collider, so that no node is told twice.
struct News {
  void (ContactListener::*callback)(const Contact&);
  Contact contact;
  Handle<Node> ownBodyNode;
};

// Indexed by trigger and then by Moment, whose order must match the columns.
constexpr void (ContactListener::*kCallbacks[2][3])(const Contact&) = {
    {&ContactListener::OnCollisionEnter, &ContactListener::OnCollisionStay, &ContactListener::OnCollisionExit},
    {&ContactListener::OnTriggerEnter, &ContactListener::OnTriggerStay, &ContactListener::OnTriggerExit}};

// Joins accepts the pair in either order, so a swap of a and b between steps is not news.
bool Contains(const std::vector<Touch>& touches, const Touch& touch) {
  return std::ranges::any_of(touches, [&touch](const Touch& known) { return known.Joins(touch); });
}

// By index, since a listener may add components.
void Tell(const Handle<Node>& node, const News& news) {
  // Node, activity and count are checked again on each pass, because the last callback may have
  // changed them.
  for (std::size_t i = 0; node && node->IsActiveInScene() && i < node->AllComponents().size(); ++i) {
    if (auto* listener = dynamic_cast<ContactListener*>(node->AllComponents()[i].get())) {
      Loop::Shield([&] { (listener->*news.callback)(news.contact); });
    }
  }
}

}  // namespace

// True when at least one free body takes part and none of them was awake at the start of the step.
// A trigger touch never counts as asleep.
bool Simulation::IsAsleep(const Touch& touch) {
  bool sleeper = false;
  for (const Collider* collider : {touch.a, touch.b}) {
    const ColliderState& state = *collider->state;
    if (state.role != ColliderState::Role::Part || !state.body->state->actor) continue;
    if (state.body->state->stepping) return false;
    sleeper = true;
  }
  return sleeper && !touch.trigger;
}

void Simulation::Announce() {
  std::vector<News> allNews;
  const auto add = [&allNews](const Touch& touch, Moment moment) {
    // Each side hears of the touch from its own view, so normal and velocity are reversed for b.
    for (const auto& [own, other, sign] : {std::tuple(touch.a, touch.b, 1.f), std::tuple(touch.b, touch.a, -1.f)}) {
      Body *ownBody = own->state->body, *body = other->state->body;
      const Contact contact{own,
                            other,
                            body,
                            body ? body->node : other->node,
                            touch.point,
                            touch.normal * sign,
                            touch.relativeVelocity * sign};
      allNews.push_back({kCallbacks[touch.trigger][static_cast<int>(moment)], contact,
                         ownBody && ownBody->node != own->node ? ownBody->node : nullptr});
    }
  };
  for (const Touch& touch : touches) add(touch, Contains(earlierTouches, touch) ? Moment::Stay : Moment::Enter);
  // Touches carried over below are appended behind this count and need no comparing.
  const std::size_t awake = touches.size();
  for (const Touch& touch : earlierTouches) {
    if (std::any_of(touches.begin(), touches.begin() + awake, [&touch](const Touch& now) { return now.Joins(touch); }))
      continue;
    if (IsAsleep(touch)) {
      // Kept without any callback: a sleeping pair has not parted. Found again next step, it gives
      // Stay and not a second Enter.
      touches.push_back(touch);
    } else {
      add(touch, Moment::Exit);
    }
  }

  // Callbacks run only once both lists are done with, since a listener may remove colliders and so
  // change them.
  for (const News& news : allNews) {
    if (news.contact.own && news.contact.other) Tell(news.contact.own->node, news);
    Tell(news.ownBodyNode, news);
  }
}

}  // namespace Physics
