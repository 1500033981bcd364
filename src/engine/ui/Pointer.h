#pragma once
// How the pointer reaches a screen. A press lands on the topmost node that has a listener or a graphic that blocks
// taps, and goes to the listeners of that node or else of its nearest ancestor with any. Once the pointer has
// travelled, the nearest listener that wants a drag in that direction takes over, and the press no longer makes a tap.

#include <optional>

#include "engine/ui/Widget.h"

// Canvas units.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};  // since the last frame
};

class PointerListener : public Widget {
 public:
  float reach = 0;  // how far beyond its rectangle the node takes presses

  void Describe(Fields& fields) override;

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}  // also when a drag takes the press away
  virtual void OnPointerTap(const PointerEvent&) {}
  virtual bool WantsDrag(bool /*horizontal*/) const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}  // every frame, moved or not
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual bool OnWheel(float /*notches*/) { return false; }  // true when it was used
};

// The same as events, for a scene file to wire. Pointer::Current() has the positions.
class PointerEvents : public PointerListener {
 public:
  enum class Drag { None, Horizontal, Vertical, Any };

  Drag drag = Drag::None;
  Event onPress, onRelease, onTap, onBeginDrag, onDrag, onEndDrag;

  void Describe(Fields& fields) override;

  void OnPointerDown(const PointerEvent&) override { onPress.Invoke(); }
  void OnPointerUp(const PointerEvent&) override { onRelease.Invoke(); }
  void OnPointerTap(const PointerEvent&) override { onTap.Invoke(); }
  bool WantsDrag(bool horizontal) const override;
  void OnBeginDrag(const PointerEvent&) override { onBeginDrag.Invoke(); }
  void OnDrag(const PointerEvent&) override { onDrag.Invoke(); }
  void OnEndDrag(const PointerEvent&) override { onEndDrag.Invoke(); }
};

std::span<const char* const> EnumNames(PointerEvents::Drag);

namespace Pointer {

const PointerEvent& Current();
// The node whose listeners would get a press there, else the node that stops it, else null.
Node* HitTest(Vec2 screenPoint);
// A screen point at which a press reaches the node or something inside it; nothing when it is hidden or covered.
std::optional<Vec2> FindPointOn(const Node* node);

}  // namespace Pointer
