/*
 * Turns a pointer's place along the node's width into a value between min and max, and shows it
 * through the optional fill and knob. A press or drag runs through OnDrag and SetValue into
 * SetValueQuietly, which rounds, clamps and moves the visuals.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
  PointerListener::Describe(fields);
  fields.FIELD(value).FIELD(min).FIELD(max).FIELD(step).FIELD(interactable).FIELD(onChange);
  fields.OPTIONAL_FIELD(fill).OPTIONAL_FIELD(knob);
}

void Slider::OnEnable() { SetValueQuietly(value); }

void Slider::Bequeath(Inherited& state) const { state.grey |= !interactable; }

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueQuietly(newValue);
  // Compared after rounding and clamping, so a drag that stays within one step raises nothing.
  if (value != before) onChange.Invoke(double{value});
}

void Slider::SetValueQuietly(float newValue) {
  // Steps count from min. The clamp comes after: from 0 to 10 by 4, a value of 10 rounds to 12 and
  // ends at 10.
  if (step > 0) newValue = min + std::round((newValue - min) / step) * step;
  value = newValue > min ? std::min(newValue, max) : min;
  const float part = max > min ? (value - min) / (max - min) : 0;
  if (fill) fill->fill = part;
  if (knob) knob->SetAnchors({part, 0.5f}, {part, 0.5f});
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!interactable) return;
  const Rect rect = node->LocalRect();
  const float x = Canvas::ScreenToLocal(node, Canvas::ToScreen(event.position)).x;
  SetValue(Lerp(min, max, (x - rect.min.x) / rect.Size().x));
}
