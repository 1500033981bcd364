/*
 * Brings node trees to life, runs their components' callbacks and takes the trees down again.
 * Trees are linked without any callback; Awaken then settles which nodes are live and tells the
 * components of those that changed. A running component sits in a list per phase, which Call walks
 * and tidies, while destruction is queued until DestroyDue. The queues hold handles that are
 * tested when reached, since a callback may destroy objects that are still waiting their turn.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"

namespace {

struct Doomed {
  AnyHandle object;
  double due;
};

// Never destroyed: what is still alive at exit stays so, instead of dying in an arbitrary order.
std::vector<Node*>& RootList() {
  static auto& roots = *new std::vector<Node*>;
  return roots;
}

std::vector<Handle<Component>> unstarted;
// Each component's listed bits mirror these lists: a bit is set when an entry is added and cleared
// when Call removes it, so a component stands at most once in each.
std::vector<Handle<Component>> lists[Lifecycle::kListCount];
std::vector<Doomed> doomed;
bool endingScene = false;

// Only exceptions derived from std::exception stop here; others pass on to the caller. The
// lifecycle flags are set before the callback, so an OnCreate that throws still counts as done.
template <class Callback>
void Shielded(Component& component, Callback callback) {
  try {
    callback();
  } catch (const std::exception& failure) {
    ReportFailure(component, failure);
  }
}

std::vector<Handle<Component>> ComponentsUnder(std::span<Node* const> trees) {
  std::vector<Handle<Component>> all;
  for (const Node* tree : trees) {
    for (Component* component : tree->GetAllInChildren<Component>(true)) all.emplace_back(component);
  }
  return all;
}

}  // namespace

void ReportFailure(const Component& component, const std::exception& failure) {
  Log::Error("{} on {}: {}", Components::NameOf(typeid(component)), component.node->Path(), failure.what());
}

Node* Lifecycle::MakeNode(std::string name, Node* parent, bool active) {
  Node* node = new Node;
  node->name = std::move(name);
  node->active = active;
  Link(*node, parent);
  return node;
}

Component* Lifecycle::Attach(Node& node, std::unique_ptr<Component> component, bool enabled) {
  component->node = &node;
  component->enabled = enabled;
  return node.components.emplace_back(std::move(component)).get();
}

void Lifecycle::Link(Node& node, Node* parent) {
  node.parent = parent;
  Siblings(node).push_back(&node);
  node.MarkMoved();
}

void Lifecycle::Unlink(Node& node) { std::erase(Siblings(node), &node); }

std::vector<Node*>& Lifecycle::Siblings(const Node& node) { return node.parent ? node.parent->children : RootList(); }

const std::vector<Node*>& Lifecycle::Roots() { return RootList(); }

bool Lifecycle::IsEndingScene() { return endingScene; }

void Lifecycle::Awaken(std::span<Node* const> trees) {
  std::vector<Handle<Component>> affected;
  for (Node* tree : trees) MarkActivity(*tree, affected);
  Notify(affected);
  Scheduler::RunOwed();
}

void Lifecycle::UpdateActivity(Node& node) { Awaken(&node); }

// Stops at a node whose state is unchanged, because its descendants' states follow from it.
// Switching on a node under an inactive parent leaves live false, equal to the old value, so
// nobody is told.
void Lifecycle::MarkActivity(Node& node, std::vector<Handle<Component>>& affected) {
  const bool live = node.active && (!node.parent || node.parent->activeInScene);
  if (live == node.activeInScene) return;
  node.activeInScene = live;
  for (const auto& component : node.components) {
    affected.emplace_back(component.get());
    if (!live && component->hasRoutines) Cut(*component);
  }
  for (Node* child : node.children) MarkActivity(*child, affected);
}

// Every component of a tree is created before the first is enabled, so that OnEnable finds its neighbours ready.
void Lifecycle::Notify(const std::vector<Handle<Component>>& affected) {
  for (Component* component : affected) {
    if (!component || component->created || !component->node->activeInScene) continue;
    // Set before the call, so that a callback that toggles its own node, and thereby reaches
    // UpdateRunning again, doesn't run OnCreate twice.
    component->created = true;
    Shielded(*component, [&] { component->OnCreate(); });
  }
  for (Component* component : affected) {
    if (component) UpdateRunning(*component);
  }
}

void Lifecycle::UpdateRunning(Component& component) {
  if (!component.created && component.node->activeInScene) {
    component.created = true;
    Shielded(component, [&] { component.OnCreate(); });
  }
  const bool running = component.enabled && component.node->activeInScene;
  if (running == component.running) return;
  component.running = running;
  // A stopped component keeps its list entries until Call sweeps them out; if it runs again before
  // that, its listed bits prevent second ones.
  if (!running) return Shielded(component, [&] { component.OnDisable(); });

  if (!component.started) unstarted.emplace_back(&component);
  for (int list = 0; list < kListCount; ++list) {
    if ((component.listed | component.idle) & 1u << list) continue;
    component.listed |= 1u << list;
    lists[list].emplace_back(&component);
  }
  Shielded(component, [&] { component.OnEnable(); });
}

void Lifecycle::StartNewComponents() {
  // Takes the batch out first: an OnStart may enable further components, which land in the emptied
  // vector and are started by the next round.
  while (!unstarted.empty()) {
    for (Component* component : std::exchange(unstarted, {})) {
      // A component switched off and on again before its start is queued twice; the started flag
      // drops the second entry.
      if (!component || component->started || !component->running) continue;
      component->started = true;
      Shielded(*component, [&] { component->OnStart(); });
    }
  }
}

void Lifecycle::Call(List list) {
  static constexpr void (Component::*kCallbacks[])() = {&Component::OnFixedStep, &Component::OnFrame,
                                                        &Component::OnLateFrame};
  StartNewComponents();
  std::vector<Handle<Component>>& members = lists[list];
  // The count is fixed up front, so components enabled by these callbacks wait for the next Call.
  // Indexing stays valid when such an addition makes the vector reallocate.
  for (std::size_t i = 0, count = members.size(); i < count; ++i) {
    Component* component = members[i];
    if (component && component->running && component->started)
      Shielded(*component, [&] { (component->*kCallbacks[list])(); });
  }
  std::erase_if(members, [bit = 1u << list](Component* component) {
    if (component && component->running && !(component->idle & bit)) return false;
    if (component) component->listed &= ~bit;
    return true;
  });
}

void Lifecycle::TellPause(bool paused) {
  for (Component* component : ComponentsUnder(Roots())) {
    if (component && component->created && component->node->activeInScene) {
      Shielded(*component, [&] { component->OnPause(paused); });
    }
  }
}

void Lifecycle::TellQuit() {
  for (Component* component : ComponentsUnder(Roots())) {
    if (component && component->created) Shielded(*component, [&] { component->OnQuit(); });
  }
}

void Lifecycle::DestroyLater(Object& nodeOrComponent, float seconds) {
  doomed.push_back({&nodeOrComponent, Clock::Time() + seconds});
}

void Lifecycle::DestroyDue() {
  // A destruction may ask for more.
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    Object* object = doomed[i].due <= Clock::Time() ? doomed[i].object.Target() : nullptr;
    if (auto* node = dynamic_cast<Node*>(object)) {
      DestroyNow(*node);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
      component->SetEnabled(false);
      Retire(*component);
      std::erase_if(component->node->components, [component](const auto& owned) { return owned.get() == component; });
    }
  }
  std::erase_if(doomed, [](const Doomed& entry) { return !entry.object.Target(); });
}

void Lifecycle::Retire(Component& component) {
  if (component.hasRoutines) Cut(component);
  Scheduler::RunOwed();
  if (component.created) Shielded(component, [&] { component.OnDestroy(); });
  // OnDestroy may have started new routines, which must not outlive their component.
  if (component.hasRoutines) component.StopAllRoutines();
}

void Lifecycle::Cut(Component& component) {
  component.hasRoutines = false;
  Scheduler::CutAllOf(component);
}

void Lifecycle::DestroyNow(Node& node) {
  node.SetActive(false);
  Node* const tree = &node;
  for (Component* component : ComponentsUnder({&tree, 1})) {
    if (component) Retire(*component);
  }
  Unlink(node);
  Delete(node);
}

void Lifecycle::DestroyRoots(bool keptToo) {
  // A callback may end a scene from within this one; only the outermost call clears the flag, and
  // the guard does so on every way out.
  const bool outermost = !std::exchange(endingScene, true);
  struct Ended {
    bool outermost;
    ~Ended() {
      if (outermost) endingScene = false;
    }
  } ended{outermost};
  // A whole scene is told before any of it goes, so that its parts can still say goodbye to each other.
  for (;;) {
    // Callbacks may create new roots while the old ones leave, so the selection is repeated until
    // it comes up empty.
    std::vector<Node*> leaving;
    std::ranges::copy_if(Roots(), std::back_inserter(leaving), [&](Node* root) { return keptToo || !root->kept; });
    if (leaving.empty()) return;
    // Set directly instead of through SetActive, so that one Awaken disables all the trees
    // together before the first OnDestroy.
    for (Node* root : leaving) root->active = false;
    Awaken(leaving);
    for (Component* component : ComponentsUnder(leaving)) {
      if (component) Retire(*component);
    }
    for (Node* root : leaving) Unlink(*root);
    for (Node* root : leaving) Delete(*root);
  }
}

void Lifecycle::Delete(Node& node) {
  // Children go before their parent's components, and components go last added first. Each is out
  // of the vector before its destructor runs.
  for (Node* child : std::exchange(node.children, {})) Delete(*child);
  while (!node.components.empty()) {
    const std::unique_ptr<Component> last = std::move(node.components.back());
    node.components.pop_back();
  }
  delete &node;
}
