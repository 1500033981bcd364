/*
 * Turns the pointer's state into calls on listeners. Dispatch runs in the loop's Begin phase and
 * keeps a single gesture: Press finds the topmost widget and the listeners for it, Move may hand
 * the gesture to a drag, and Release sends the endings and perhaps a tap. The hit test reads the
 * shared screen walk backwards, from front to back. Listeners are held by handles that are checked
 * before each call, as a callback may remove any of them.
 */
#include "engine/ui/Pointer.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/scene/Loop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenWalk.h"

REGISTER_COMPONENT(PointerEvents);

namespace {

constexpr float kDragDistance = 20;  // units

using Listeners = std::vector<Handle<PointerListener>>;

struct Hit {
  Node* node = nullptr;
  bool interactable = false;
};

struct Gesture {
  PointerEvent event;
  Handle<Node> origin;  // until it is known whether anybody wants the drag
  Listeners pressed, dragged;
} gesture;

// Tells whether a widget stops a press at this point. Reach widens a listener's rectangle on all
// sides, so 100 units with a reach of 10 take 120, but never beyond the clip, which is tested
// first.
bool Catches(const PlacedWidget& placed, Vec2 screenPoint) {
  if (!placed.state.takesTaps || !placed.state.clip.Contains(Canvas::FromScreen(screenPoint))) return false;
  const auto* listener = dynamic_cast<PointerListener*>(placed.widget);
  const auto* graphic = listener ? nullptr : dynamic_cast<Graphic*>(placed.widget);
  if (!listener && !(graphic && graphic->blocksTaps)) return false;
  const Node* node = placed.widget->node;
  const Vec2 shownSize = Canvas::BoundsOf(node).Size();
  // Tested before the reach is added, so a node shown with no area takes no press however large
  // its reach.
  if (FacesAway(*node) || shownSize.x * shownSize.y == 0) return false;
  const float reach = listener ? listener->reach : 0;
  const Rect rect = node->LocalRect();
  return Rect{rect.min - reach, rect.max + reach}.Contains(Canvas::ScreenToLocal(node, screenPoint));
}

// The first catch ends the search even if it is not interactable, so a disabled control still
// shields what is behind it. A miss is also not interactable, and most callers need to check only
// that.
Hit Topmost(const std::vector<PlacedWidget>& widgets, Vec2 screenPoint) {
  for (auto placed = widgets.rbegin(); placed != widgets.rend(); ++placed) {
    if (Catches(*placed, screenPoint)) return {placed->widget->node, placed->state.interactable};
  }
  return {};
}

// Those of the nearest node, from this one outwards, that has any that are willing.
template <class Willing>
Listeners Nearest(const Node* node, Willing willing) {
  // All willing listeners of one node are taken together, and the search ends there. A null node
  // gives an empty list.
  Listeners listeners;
  for (; node && listeners.empty(); node = node->Parent()) {
    for (const auto& component : node->AllComponents()) {
      auto* listener = dynamic_cast<PointerListener*>(component.get());
      if (listener && listener->IsRunning() && willing(*listener)) listeners.emplace_back(listener);
    }
  }
  return listeners;
}

Listeners Receivers(const Node* node) {
  return Nearest(node, [](PointerListener&) { return true; });
}

using Message = void (PointerListener::*)(const PointerEvent&);

// Takes its own copy of the list, so a callback that leads to a change of the gesture does not
// disturb the loop.
void Tell(Listeners listeners, Message message, bool hiddenToo = false) {
  for (const Handle<PointerListener>& listener : listeners) {
    if (!listener || !(hiddenToo || listener->IsRunning())) continue;
    Loop::Shield([&] { (listener.Get()->*message)(gesture.event); });
  }
}

// One that was hidden on the way still hears the end of what it began.
void TellEnd(Listeners listeners, Message message) { Tell(std::move(listeners), message, true); }

void Press() {
  const Hit hit = Topmost(WalkScreens(), Input::Pointer());
  // Starts a new gesture with the press position at the pointer and no delta. If the hit is not
  // interactable, the lists stay empty and the later steps have nobody to tell.
  gesture = {{gesture.event.position, gesture.event.position}};
  if (!hit.interactable) return;
  gesture.origin = hit.node;
  gesture.pressed = Receivers(hit.node);
  Tell(gesture.pressed, &PointerListener::OnPointerDown);
}

void Move() {
  const Vec2 travel = gesture.event.position - gesture.event.pressPosition;
  // The origin is taken out here, so a drag is offered once for each press, in the direction
  // travelled so far: 18 across and 12 up is about 21.6 units, and horizontal.
  if (gesture.origin && glm::length(travel) > kDragDistance) {
    const bool horizontal = std::abs(travel.x) > std::abs(travel.y);
    gesture.dragged = Nearest(std::exchange(gesture.origin, nullptr),
                              [horizontal](PointerListener& listener) { return listener.WantsDrag(horizontal); });
    // Nobody wants the drag, so the press remains and can still end in a tap.
    if (gesture.dragged.empty()) return;
    // Only a drag on another node ends the press early. On the same node OnPointerUp waits for the
    // release.
    const bool handedOver =
        !gesture.pressed.empty() && gesture.pressed[0] && gesture.pressed[0]->node != gesture.dragged[0]->node;
    if (handedOver) TellEnd(std::exchange(gesture.pressed, {}), &PointerListener::OnPointerUp);
    Tell(gesture.dragged, &PointerListener::OnBeginDrag);
  }
  Tell(gesture.dragged, &PointerListener::OnDrag);
}

void Release() {
  // Looked up before anyone is told, because the callbacks may change what is on the screen.
  const Hit hit = Topmost(WalkScreens(), Input::Pointer());
  const Listeners under = hit.interactable ? Receivers(hit.node) : Listeners();
  // Moved out first, so the gesture is already empty while the callbacks run.
  const Listeners pressed = std::exchange(gesture.pressed, {}), dragged = std::exchange(gesture.dragged, {});
  gesture.origin = nullptr;
  TellEnd(pressed, &PointerListener::OnPointerUp);
  TellEnd(dragged, &PointerListener::OnEndDrag);
  const bool stillOnIt = !pressed.empty() && !under.empty() && pressed[0].Get() == under[0].Get();
  if (dragged.empty() && stillOnIt) Tell(pressed, &PointerListener::OnPointerTap);
}

void Dispatch() {
  const Vec2 position = Canvas::FromScreen(Input::Pointer());
  // The exchange stores the new position and yields the last frame's.
  gesture.event.delta = position - std::exchange(gesture.event.position, position);
  if (Input::WasPressed()) {
    Press();
  } else if (Input::IsHeld() || Input::WasReleased()) {
    Move();
  }
  // Not an alternative to the branches above: a press and release in one frame still make a tap,
  // and a last movement is handled before the release.
  if (Input::WasReleased()) Release();
  if (Input::Wheel() != 0) {
    const Hit hit = Topmost(WalkScreens(), Input::Pointer());
    // OnWheel serves as the test of willingness, so the notches are offered outwards until a node
    // has a listener that uses them.
    if (hit.interactable) Nearest(hit.node, [](PointerListener& listener) { return listener.OnWheel(Input::Wheel()); });
  }
}

const bool kDispatches = Loop::On(Loop::Phase::Begin, Dispatch);
const bool kForgets = Loop::On(Loop::Phase::Reset, [] { gesture = {}; });

}  // namespace

const PointerEvent& Pointer::Current() { return gesture.event; }

Node* Pointer::HitTest(Vec2 screenPoint) {
  const Hit hit = Topmost(WalkScreens(), screenPoint);
  const Listeners listeners = Receivers(hit.node);
  return listeners.empty() ? hit.node : listeners[0]->node;
}

std::optional<Vec2> Pointer::FindPointOn(const Node* node) {
  if (!node || !node->IsActiveInScene()) return std::nullopt;
  const std::vector<PlacedWidget> widgets = WalkScreens();
  const Rect bounds = Canvas::BoundsOf(node);
  // The centre comes first and the places near the edges last. On bounds 200 wide, x is tried at
  // 100, 50, 150, 8 and 192.
  constexpr float kPlaces[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
  for (const float y : kPlaces) {
    for (const float x : kPlaces) {
      const Vec2 point = Canvas::ToScreen(bounds.min + bounds.Size() * Vec2(x, y));
      const Hit hit = Topmost(widgets, point);
      if (!hit.interactable) continue;
      // A control inside another would take the press for itself.
      const Listeners listeners = Receivers(hit.node);
      const Node* receiver = listeners.empty() ? hit.node : listeners[0]->node;
      // A node with a listener must get the press itself; for any other, a hit on something inside
      // it is enough.
      if (node->Get<PointerListener>() ? receiver == node : hit.node->IsInside(node)) return point;
    }
  }
  return std::nullopt;
}

void PointerListener::Describe(Fields& fields) { fields.FIELD(reach); }

std::span<const char* const> EnumNames(PointerEvents::Drag) {
  // In the order of the enum's values.
  static constexpr const char* kNames[] = {"none", "horizontal", "vertical", "any"};
  return kNames;
}

void PointerEvents::Describe(Fields& fields) {
  PointerListener::Describe(fields);
  fields.FIELD(drag).FIELD(onPress).FIELD(onRelease).FIELD(onTap).FIELD(onBeginDrag).FIELD(onDrag).FIELD(onEndDrag);
}

bool PointerEvents::WantsDrag(bool horizontal) const {
  return drag == Drag::Any || drag == (horizontal ? Drag::Horizontal : Drag::Vertical);
}
