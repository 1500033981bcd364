/*
 * Turns pointer events into a press that eases in and out, worked out from the time of the last
 * change, and hands the resulting shift, zoom and grey on through Bequeath.
 */
#include "engine/ui/Button.h"

#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(Button);

namespace {

constexpr float kSinkSeconds = 0.06f;
constexpr float kSinkDrop = 5;     // units
constexpr float kSinkShrink = 14;  // units of its longer side

}  // namespace

void Button::Describe(Fields& fields) {
  PointerListener::Describe(fields);
  fields.FIELD(onTap).FIELD(interactable).FIELD(greys).FIELD(sinks);
}

void Button::Bequeath(Inherited& state) const {
  state.grey |= greys && !interactable;
  const float depth = sinks ? Depth() : 0;
  if (depth == 0) return;
  const Rect bounds = Canvas::BoundsOf(node);
  // A 200 by 100 button pressed fully gets 1 - 14 / 200 = 0.93; the floor of 140 on the divisor
  // keeps small ones at 0.9 or more.
  const float zoom = 1 - depth * kSinkShrink / std::max({bounds.Size().x, bounds.Size().y, 10 * kSinkShrink});
  state.shift += (bounds.Center() * (1 - zoom) - Vec2(0, depth * kSinkDrop)) * state.zoom;
  state.zoom *= zoom;
}

float Button::Depth() const {
  return MoveTowards(depthAtChange, pressed ? 1 : 0, static_cast<float>(Clock::RealTime() - changeTime) / kSinkSeconds);
}

void Button::SetPressed(bool value) {
  // Must come first, since Depth reads the two fields set below; a release halfway then rises from
  // 0.5.
  depthAtChange = Depth();
  changeTime = Clock::RealTime();
  pressed = value;
}

void Button::OnPointerDown(const PointerEvent&) { SetPressed(interactable); }

void Button::OnPointerUp(const PointerEvent&) { SetPressed(false); }

void Button::OnPointerTap(const PointerEvent&) {
  if (!interactable) return;
  Use();
  onTap.Invoke();
}
