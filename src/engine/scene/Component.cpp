/*
 * Connects a component to the parts that run it: switching and destruction go to Lifecycle,
 * routines to Scheduler. The registry below makes components from the names that scene files use.
 */
#include "engine/scene/Component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scheduler.h"

namespace {

Routine Delayed(float seconds, Action action) {
  co_await Seconds(seconds);
  if (action) action();
}

}  // namespace

void Component::SetEnabled(bool value) {
  enabled = value;
  // Before creation only the flag is kept, as there is nothing to switch yet.
  if (created) Lifecycle::UpdateRunning(*this);
}

void Component::Destroy() { Lifecycle::DestroyLater(*this, 0); }

void Component::SetActive(bool active) { node->SetActive(active); }

bool Component::IsActive() const { return node->IsActive(); }

RoutineId Component::Start(Routine routine) {
  // Asks about the node, not the component, so a disabled component can still start routines.
  if (!node->IsActiveInScene()) return RoutineId::None;
  hasRoutines = true;
  return Scheduler::Start(*this, std::move(routine));
}

RoutineId Component::After(float seconds, Action action) { return Start(Delayed(seconds, std::move(action))); }

RoutineId Component::Start(Routine routine, Action ifCut) {
  if (!node->IsActiveInScene()) {
    // None is returned although the step has been done.
    if (ifCut) ifCut();
    return RoutineId::None;
  }
  hasRoutines = true;
  return Scheduler::Start(*this, std::move(routine), std::move(ifCut));
}

RoutineId Component::Owe(float seconds, Action step) {
  // The step is needed twice, for the end of the wait and for a cut, so it is copied before the
  // move empties it.
  Action copy = step;
  return Start(Delayed(seconds, std::move(step)), std::move(copy));
}

void Component::Stop(RoutineId id) { Scheduler::Stop(id); }

void Component::StopAllRoutines() {
  hasRoutines = false;
  Scheduler::StopAllOf(*this);
}

// Reached when a class has no override, which tells the loop to stop calling it.
void Component::OnFixedStep() { Lifecycle::MarkIdle(*this, Lifecycle::kFixedStep); }
void Component::OnFrame() { Lifecycle::MarkIdle(*this, Lifecycle::kFrame); }
void Component::OnLateFrame() { Lifecycle::MarkIdle(*this, Lifecycle::kLateFrame); }

namespace Components {
namespace {

struct Registry {
  // The keys are views, so names must outlive the registry, as the macro's literals do.
  std::unordered_map<std::string_view, Factory> factories;
  std::unordered_map<std::type_index, std::string_view> names;
};

Registry& TheRegistry() {
  // Made on first use, because Register runs during static initialisation, whose order across
  // source files is not fixed.
  static Registry registry;
  return registry;
}

}  // namespace

bool Register(std::string_view name, const std::type_info& type, Factory factory) {
  TheRegistry().names[type] = name;
  if (!TheRegistry().factories.emplace(name, factory).second) {
    throw std::logic_error("two components are called " + std::string(name));
  }
  return true;
}

std::unique_ptr<Component> Make(std::string_view name) {
  const auto found = TheRegistry().factories.find(name);
  return found == TheRegistry().factories.end() ? nullptr : found->second();
}

std::unique_ptr<Component> MakeLike(const Component& other) {
  // An unregistered type gets its raw type name here, which Make doesn't find.
  std::unique_ptr<Component> made = Make(NameOf(typeid(other)));
  if (!made) throw std::logic_error(std::string(typeid(other).name()) + " can't be copied: it is not registered");
  return made;
}

std::string_view NameOf(const std::type_info& type) {
  const auto found = TheRegistry().names.find(type);
  return found == TheRegistry().names.end() ? type.name() : found->second;
}

}  // namespace Components
