/*
 * Simulates short-lived particles and paints each as a tinted quad. Enabling starts afresh through
 * Play, which only sets what is owed; OnFrame then moves the living, emits one particle for each
 * whole one owed and drops the expired. Paint derives size, tumble and fade from a particle's age
 * and changes nothing.
 */
#include "engine/ui/Sparkles.h"

#include <numbers>

#include "engine/core/Clock.h"
#include "engine/ui/Painter.h"

REGISTER_COMPONENT(Sparkles);

namespace {

constexpr std::size_t kMostParticles = 600;
constexpr float kFadeShare = 0.3f;  // the last part of a life
constexpr float kFlutterRate = 9;   // radians a second

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace

void Sparkles::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.FIELD(sprite).FIELD(colors).FIELD(burst).FIELD(rate).FIELD(duration).FIELD(life).FIELD(size).FIELD(endScale);
  fields.FIELD(speed).FIELD(direction).FIELD(spin).FIELD(gravity).FIELD(drag).FIELD(twinkle).FIELD(flutter);
  fields.FIELD(additive).ACTION(Play);
}

void Sparkles::OnEnable() {
  static std::minstd_rand seeds;
  // Both generators are of the same kind, whose output is its state: seeded with the raw number,
  // the dice would repeat the seeder's own sequence. Halving prevents that.
  dice.seed(seeds() / 2);
  particles.clear();
  Play();
}

void Sparkles::Play() {
  emitting = true;
  elapsed = 0;
  // The burst appears in the next OnFrame. Living particles stay, so playing again lays a new
  // burst over the old.
  owed = burst;
}

float Sparkles::Draw(Vec2 range) { return Lerp(range.x, range.y, std::uniform_real_distribution<float>()(dice)); }

void Sparkles::Emit() {
  const Rect rect = node->LocalRect();
  const Vec2 position{Draw({rect.min.x, rect.max.x}), Draw({rect.min.y, rect.max.y})};
  const Vec2 heading = Heading(Draw(direction));
  particles.push_back({position, heading * Draw(speed), 0, Draw(life), Draw(size), spin == Vec2(0) ? 0 : Draw({0, 360}),
                       Draw(spin), colors.empty() ? Color{} : colors[dice() % colors.size()]});
}

void Sparkles::OnFrame() {
  const float seconds = Clock::Delta();
  for (Particle& particle : particles) {
    particle.age += seconds;
    // Dividing, unlike subtracting a share, cannot turn a particle round in a long frame: a drag
    // of 2 over half a second halves the velocity.
    particle.velocity = (particle.velocity - Vec2(0, gravity * seconds)) / (1 + drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  elapsed += seconds;
  if (emitting && (duration == 0 || elapsed <= duration)) owed += rate * seconds;
  // The fraction left over carries on: a rate of 30 at 60 frames a second owes 0.5 a frame, so one
  // is born every second frame. At the limit the debt is still paid off, so no backlog bursts out
  // later.
  for (; owed >= 1; --owed) {
    if (particles.size() < kMostParticles) Emit();
  }
  // Comes after emission, so that a particle born with a life of 0 is gone before Paint divides by
  // it.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Sparkles::Paint(Painter& painter) {
  const Vec2 native = sprite ? sprite.Size() : Vec2(1);
  const Painter::Patch patch = painter.PatchOf(sprite, size.y * std::max(endScale, 1.f) / native.x);
  for (const Particle& particle : particles) {
    const float t = particle.age / particle.life;
    const float half =
        particle.size / 2 * Lerp(1, endScale, t) * (twinkle ? std::sin(t * std::numbers::pi_v<float>) : 1);
    const float tumble = flutter ? std::cos(particle.age * kFlutterRate + particle.size) : 1;
    // `up` is `right` turned a quarter counter-clockwise and scaled to the sprite's proportions,
    // so size measures the width.
    const Vec2 right = Heading(particle.angle) * half, up = Vec2(-right.y, right.x) * tumble * native.y / native.x;
    Color tint = particle.color * color;
    // Full until 70% of the life; at t = 0.85 it is 0.15 / 0.3, or half.
    tint.a *= Clamp01((1 - t) / kFadeShare);
    const Vec2 at = particle.position;
    const Painter::Corner corners[] = {{at - right - up, {0, 0}, tint},
                                       {at + right - up, {1, 0}, tint},
                                       {at + right + up, {1, 1}, tint},
                                       {at - right + up, {0, 1}, tint}};
    painter.Polygon(patch, corners, additive ? Painter::Blend::Additive : Painter::Blend::Normal);
  }
}
