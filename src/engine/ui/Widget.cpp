/*
 * Works out what a node hands down to its descendants: alphas multiply, flags can only get
 * stricter, and clips intersect.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(Clip);

void CanvasGroup::Describe(Fields& fields) { fields.FIELD(alpha).FIELD(interactable).FIELD(blocksTaps).FIELD(grey); }

void CanvasGroup::Bequeath(Inherited& state) const {
  // A group at 0.5 inside another at 0.5 leaves 0.25.
  state.alpha *= Clamp01(alpha);
  state.interactable &= interactable;
  state.takesTaps &= blocksTaps;
  state.grey |= grey;
}

void Clip::Bequeath(Inherited& state) const { state.ClipTo(Canvas::BoundsOf(node)); }

void Inherited::ClipTo(const Rect& bounds) {
  // The bounds move to where they are drawn first: at zoom 2 and shift 10, an edge at 5 clips at
  // 20.
  clip = {glm::max(clip.min, bounds.min * zoom + shift), glm::min(clip.max, bounds.max * zoom + shift)};
}

void Graphic::Describe(Fields& fields) { fields.FIELD(color).FIELD(blocksTaps); }
