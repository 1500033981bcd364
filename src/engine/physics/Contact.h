#pragma once
// How a component hears of contacts: `class Cup : public Component, public ContactListener`. Both sides are told at
// the end of the step: the components on the collider's node and on its body's node, enabled or not. A listener may
// change anything. There is no exit when a collider is disabled or destroyed, and no stay while a body is asleep.

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

// As the listener's side sees it, and for a collision as things stood just before the impact.
struct Contact {
  Handle<Collider> own, other;
  Handle<Body> body;         // the other's, if it has one
  Handle<Node> node;         // that body's node, or else the other collider's
  Vec3 point{0};             // these three are zero for a trigger
  Vec3 normal{0};            // from the other towards this side
  Vec3 relativeVelocity{0};  // of the other

  bool HasTag(std::string_view tag) const { return node && node->tag == tag; }
};

class ContactListener {
 public:
  virtual void OnCollisionEnter(const Contact&) {}
  virtual void OnCollisionStay(const Contact&) {}
  virtual void OnCollisionExit(const Contact&) {}
  virtual void OnTriggerEnter(const Contact&) {}
  virtual void OnTriggerStay(const Contact&) {}
  virtual void OnTriggerExit(const Contact&) {}

 protected:
  ~ContactListener() = default;
};
