/*
 * Simulates sprites on the processor and turns them into quads for the draw list. Play() just sets
 * flags and the clock; OnLateFrame() moves time on through Advance(), which ages and moves the
 * living, removes the expired and then spawns new ones. Local particles are kept in the node's
 * space and transformed when drawn, others are put in world space at birth, so Spawn(), Advance()
 * and Submit() all have to ask IsLocal().
 */
#include "engine/render/Particles.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/render/Gradient.h"

REGISTER_COMPONENT(Particles);

namespace {

constexpr std::size_t kMostParticles = 1000;
constexpr float kPrewarmStep = 0.1f;  // seconds
constexpr float kFlutterRate = 9;     // radians per second

}  // namespace

std::span<const char* const> EnumNames(Particles::Shape) {
  static constexpr const char* kNames[] = {"sphere", "cone", "ring", "box"};
  return kNames;
}

std::span<const char* const> EnumNames(Particles::Ending) {
  static constexpr const char* kNames[] = {"stay", "deactivate", "destroy"};
  return kNames;
}

void Particles::Describe(Fields& fields) {
  fields.FIELD(autoPlay).FIELD(delay).FIELD(burst).FIELD(rate).FIELD(duration).FIELD(prewarm).FIELD(whenDone);
  fields.FIELD(shape).FIELD(radius).FIELD(angle).FIELD(box).FIELD(local);
  fields.FIELD(life).FIELD(speed).FIELD(spin).FIELD(gravity).FIELD(drag).FIELD(wind);
  fields.FIELD(sprite).FIELD(size).FIELD(sizeOverLife).FIELD(colors).FIELD(colorOverLife).FIELD(stretch);
  fields.FIELD(flutter).FIELD(flat).FIELD(additive).ACTION(Play).ACTION(Stop);
}

void Particles::OnEnable() {
  static std::uint32_t enabledSoFar = 0;
  Drawable::OnEnable();
  // The seed follows from how many were enabled before, so the same order of enabling gives the
  // same sprays.
  dice.seed(++enabledSoFar * 2654435761u);
  if (autoPlay) Play();
}

void Particles::OnDisable() {
  Drawable::OnDisable();
  emitting = endingDue = false;
  Clear();
}

void Particles::Play() {
  emitting = burstDue = endingDue = true;
  // Time starts below zero, and Advance() emits nothing until it reaches zero.
  time = -delay;
  owed = 0;
}

void Particles::Stop() { emitting = false; }

void Particles::Emit(int count) {
  // At the limit the rest of the count is dropped, not put off.
  for (int i = 0; i < count && alive.size() < kMostParticles; ++i) alive.push_back(Spawn());
}

void Particles::OnLateFrame() {
  // A burst still due marks a fresh start. Running through the delay and the longest life fills
  // the spray before it is first seen: a life of 2 and a delay of 1 take about 30 steps.
  if (emitting && burstDue && prewarm) {
    for (float ahead = 0; ahead < life.y + delay; ahead += kPrewarmStep) Advance(kPrewarmStep);
  }
  if (IsPlaying()) Advance(Clock::Delta());
  if (!endingDue || whenDone == Ending::Stay || IsPlaying()) return;
  // Sprays further down the node's tree would be cut off with it, so they are waited for.
  if (std::ranges::any_of(node->GetAllInChildren<Particles>(), &Particles::IsPlaying)) return;
  endingDue = false;
  whenDone == Ending::Destroy ? node->Destroy() : node->SetActive(false);
}

void Particles::Advance(float seconds) {
  // Local particles get the node's scale from the matrix when drawn, so it is not applied here.
  const float unit = IsLocal() ? 1 : std::abs(node->WorldScale().x);
  for (Particle& particle : alive) {
    particle.velocity.y -= gravity * unit * seconds;
    // Dividing cannot turn the velocity round on a long frame: a drag of 5 over 0.5 seconds leaves
    // 1 / 3.5 of it, where multiplying by 1 - 2.5 would reverse it.
    particle.velocity /= 1 + drag * seconds;
    particle.position += (particle.velocity + wind * unit) * seconds;
    particle.turn += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(alive, [](const Particle& particle) { return particle.age >= particle.life; });

  time += seconds;
  if (!emitting || time < 0) return;
  if (std::exchange(burstDue, false)) Emit(burst);
  // A rate of 30 at 0.016 seconds a frame earns 0.48, so the third frame reaches 1.44, emits one
  // and keeps 0.44.
  owed += rate * seconds;
  Emit(static_cast<int>(owed));
  owed -= std::floor(owed);
  // With a rate of 0 this ends right after the burst.
  emitting = rate > 0 && (duration <= 0 || time < duration);
}

float Particles::Roll(Vec2 range) { return glm::mix(range.x, range.y, static_cast<float>(dice()) / dice.max()); }

Particles::Particle Particles::Spawn() {
  const float around = glm::radians(Roll({0, 360})), spread = glm::radians(angle);
  const Vec3 outwards{std::sin(around), 0, std::cos(around)};
  // Drawing the height evenly, not the angle, spreads directions evenly over the sphere or the
  // cone's cap. A cone of 60 degrees draws from 0.5 to 1.
  const float upwards = shape == Shape::Sphere ? Roll({-1, 1})
                        : shape == Shape::Ring ? Roll({0, std::sin(spread)})
                                               : Roll({std::cos(spread), 1});
  const Vec3 direction = outwards * std::sqrt(std::max(0.f, 1 - upwards * upwards)) + kUp * upwards;

  Particle particle{.velocity = direction * Roll(speed), .life = Roll(life), .size = Roll(size), .spin = Roll(spin)};
  switch (shape) {
    // The cube root fills the ball evenly, and the square root below does so for the disc; a plain
    // roll would crowd the centre.
    case Shape::Sphere: particle.position = direction * radius * std::cbrt(Roll({0, 1})); break;
    case Shape::Cone: particle.position = outwards * radius * std::sqrt(Roll({0, 1})); break;
    case Shape::Ring: particle.position = outwards * radius; break;
    case Shape::Box: particle.position = box * (Vec3{Roll({0, 1}), Roll({0, 1}), Roll({0, 1})} - 0.5f); break;
  }
  if (spin != Vec2(0) || flutter) particle.turn = Roll({0, 360});
  if (!colors.empty()) particle.color = colors[dice() % colors.size()];
  if (!IsLocal()) {
    particle.position = node->ToWorld(particle.position);
    // The 0 leaves the node's position out of the velocity.
    particle.velocity = node->WorldMatrix() * Vec4(particle.velocity, 0);
    particle.size *= std::abs(node->WorldScale().x);
  }
  return particle;
}

void Particles::Submit(Render::DrawList& list) {
  if (alive.empty()) return;
  const Render::View& view = list.view;
  const Mat4 own = list.MatrixOf(*node);
  const bool isLocal = IsLocal();
  const float unit = isLocal ? glm::length(Vec3(own[0])) : 1;
  const Vec3 right = flat ? kRight : view.right, up = flat ? kForward : view.up;
  list.Begin({.sprite = sprite ? sprite : Texture::Blob()}, own[3]);
  for (const Particle& particle : alive) {
    // The lower limit keeps a life of 0 from dividing by zero.
    const float t = particle.age / std::max(particle.life, 1e-6f), turn = glm::radians(particle.turn);
    const float half = particle.size * unit * Render::Sample<float>(sizeOverLife, t, 1) / 2;
    Vec3 across = (right * std::cos(turn) + up * std::sin(turn)) * half;
    Vec3 along = (up * std::cos(turn) - right * std::sin(turn)) * half;
    // Squeezes the sprite through zero and out mirrored, which looks like turning over. Its own
    // turn sets the phase, so that scraps are out of step.
    if (flutter) along *= std::cos(particle.age * kFlutterRate + turn);
    if (stretch > 0) {
      const Vec3 velocity = particle.velocity + wind,
                 travel = (isLocal ? Vec3(own * Vec4(velocity, 0)) : velocity) * stretch;
      // Replaces the turn and flutter above. A speed of 10 with a stretch of 0.1 travels 1, so a
      // sprite of size 0.2 reaches 0.5 + 0.1 each way and is 1.2 long.
      along = Normalized(glm::cross(view.forward, travel)) * half;
      across = travel / 2.f + Normalized(travel) * half;
    }
    const Color color = particle.color * Render::Sample<Color>(colorOverLife, t, {});
    list.AddQuad(isLocal ? Vec3(own * Vec4(particle.position, 1)) : list.FromScene(particle.position), across, along,
                 Render::Premultiplied(color, additive));
  }
}
