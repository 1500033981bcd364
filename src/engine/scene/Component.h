#pragma once
// Behaviour on a node. A component names its fields and actions in Describe, so that scene files can fill and wire it,
// and its source file says REGISTER_COMPONENT(Name). See docs/content.md.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Routine.h"

class Fields;
class Node;

class Component : public Object {
 public:
  Node* node = nullptr;  // set before OnCreate, and valid as long as the component is

  virtual void Describe(Fields&) {}

  bool IsEnabled() const { return enabled; }
  bool IsRunning() const { return running; }  // enabled, on a node that is active in the scene
  void SetEnabled(bool value);
  void Destroy();  // this component alone, at the end of the frame

  // The node's own operations, since screens mostly hold components.
  void SetActive(bool active);
  bool IsActive() const;

  // Nothing starts on an inactive node.
  RoutineId Start(Routine routine);
  RoutineId After(float seconds, Action action);
  void Stop(RoutineId id);
  void StopAllRoutines();

  // Steps that the player is owed: what a purchase or a reward still has to show, hide or store. Such a step is never
  // dropped with its screen. When the node is hidden or destroyed, or the scene ends, before the routine is over,
  // `ifCut` runs at once instead, while the component still stands; on an inactive node it runs at once. Stop and
  // StopAllRoutines still drop it: that is the screen's own decision. A routine that hides its own node owes `ifCut`
  // only if it is then left at a wait, so a step that takes its screen away runs once.
  RoutineId Start(Routine routine, Action ifCut);
  RoutineId Owe(float seconds, Action step);  // After, or sooner

  // Callbacks that do nothing once this component is gone: Guard([this] { ... }), Guard(&Shop::OnReply).
  template <class Callback>
  auto Guard(Callback callback) {
    return Guarded(this, std::move(callback));
  }
  template <class T, class... Args>
  auto Guard(void (T::*method)(Args...)) {
    return Guarded(this, [self = static_cast<T*>(this), method](Args... args) { (self->*method)(args...); });
  }

 protected:
  virtual void OnCreate() {}  // when the node is first active; the references of its tree are filled by then
  virtual void OnEnable() {}
  virtual void OnStart() {}  // before the first frame or fixed step
  // These three take the component off the loop's list, so an override does not call them.
  virtual void OnFixedStep();
  virtual void OnFrame();
  virtual void OnLateFrame();
  virtual void OnPause(bool /*paused*/) {}  // the window was minimised or restored
  virtual void OnQuit() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // only after an OnCreate

 private:
  friend class Lifecycle;
  bool enabled = true;
  bool created = false;
  bool started = false;
  bool running = false;
  bool hasRoutines = false;
  unsigned listed = 0;  // a bit for each of the loop's lists that holds it
  unsigned idle = 0;    // and for each that it has no use for
};

namespace Components {

using Factory = std::unique_ptr<Component> (*)();

bool Register(std::string_view name, const std::type_info& type, Factory factory);
std::unique_ptr<Component> Make(std::string_view name);  // empty for an unknown name
std::unique_ptr<Component> MakeLike(const Component& other);
std::string_view NameOf(const std::type_info& type);

}  // namespace Components

#define REGISTER_COMPONENT(Type)                                             \
  [[maybe_unused]] static const bool k##Type##Listed = Components::Register( \
      #Type, typeid(Type), []() -> std::unique_ptr<Component> { return std::make_unique<Type>(); })
