/*
 * Stores the meshes' colours at the start; a flash then paints them white and blends back to the
 * stored colours, frame by frame.
 */
#include "foundation/effects/TwinklEffect.h"

#include "engine/core/Clock.h"

REGISTER_COMPONENT(TwinklEffect);

constexpr float kFadeSeconds = 0.2f;

void TwinklEffect::Describe(Fields& fields) { fields.FIELD(_renderer).FIELD(isEmission).ACTION(ShowEffect); }

void TwinklEffect::OnStart() {
  // Kept in step with _renderer by index. Alpha is stored as 1, so a flash ends opaque.
  for (const Handle<Mesh>& mesh : _renderer) originColor.push_back(ColorOf(*mesh).WithAlpha(1));
}

Routine TwinklEffect::Flash() {
  co_await EndOfFrame();
  for (float seconds = 0; seconds < kFadeSeconds; seconds += Clock::Delta()) {
    Paint(seconds / kFadeSeconds);
    co_await NextFrame();
  }
  // The loop stops short of the full fraction, so this last step puts the exact colours back.
  Paint(1);
}

Color& TwinklEffect::ColorOf(Mesh& mesh) const {
  return isEmission ? mesh.OwnMaterial().emission : mesh.OwnMaterial().color;
}

void TwinklEffect::Paint(float fromWhite) {
  // Before OnStart the list is empty, and nothing is painted.
  for (std::size_t i = 0; i < originColor.size(); ++i) {
    if (_renderer[i])
      ColorOf(*_renderer[i]) = fromWhite < 1 ? Lerp(Color{}, originColor[i], fromWhite) : originColor[i];
  }
}
