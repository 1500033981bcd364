/*
 * Holds the light and the sky that a scene has enabled. Each kind keeps a list in order of
 * enabling whose last entry is current, so disabling that one brings back the one before it.
 */
#include "engine/render/Daylight.h"

#include "engine/render/Enabled.h"
#include "engine/scene/Fields.h"

using Render::Enabled;

REGISTER_COMPONENT(Daylight);
REGISTER_COMPONENT(Sky);

void Lighting::Describe(Fields& fields) {
  fields.FIELD(sunDirection).FIELD(sun).FIELD(skyFill).FIELD(groundFill).FIELD(shadow);
  fields.FIELD(haze).FIELD(hazeStart).FIELD(hazeEnd);
}

void Daylight::Describe(Fields& fields) { lighting.Describe(fields); }
void Daylight::OnEnable() { Enabled<Daylight>().push_back(this); }
void Daylight::OnDisable() { std::erase(Enabled<Daylight>(), this); }
Lighting Daylight::Current() { return Enabled<Daylight>().empty() ? Lighting{} : Enabled<Daylight>().back()->lighting; }

void Sky::Describe(Fields& fields) { fields.FIELD(top).FIELD(horizon).FIELD(bottom).FIELD(height); }
void Sky::OnEnable() { Enabled<Sky>().push_back(this); }
void Sky::OnDisable() { std::erase(Enabled<Sky>(), this); }
const Sky* Sky::Current() { return Enabled<Sky>().empty() ? nullptr : Enabled<Sky>().back(); }

Color Sky::ColorTowards(Vec3 direction) const {
  const float elevation = glm::degrees(std::atan2(direction.y, std::hypot(direction.x, direction.z)));
  // At least one degree, so that a `height` of 0 does not divide by zero.
  const float t = Clamp01(std::abs(elevation) / std::max(height, 1.f));
  // Rises fast at the horizon and levels off: halfway up, at 11 of 22 degrees, t is 0.5 and the
  // blend is already 0.75.
  return Lerp(horizon, elevation > 0 ? top : bottom, t * (2 - t));
}
