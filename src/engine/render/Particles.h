#pragma once
// A spray of sprites in the world. It plays each time it is enabled, and has dice of its own, so that effects never
// change the course of a seeded game. Distances are multiplied by the node's scale. See docs/drawing.md.

#include <random>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"

class Particles final : public Drawable {
 public:
  enum class Shape { Sphere, Cone, Ring, Box };
  enum class Ending { Stay, Deactivate, Destroy };

  // When. A Vec2 is a range to draw from, and one number in a file stands for both ends.
  bool autoPlay = true;
  float delay = 0;
  int burst = 0;
  float rate = 0;      // per second
  float duration = 0;  // of the rate; 0 for no end
  bool prewarm = false;
  Ending whenDone = Ending::Stay;  // for the node

  // Where. A cone and a box spray along the node's up axis, a ring outwards around it.
  Shape shape = Shape::Sphere;
  float radius = 0;
  float angle = 25;  // from that direction
  Vec3 box{1};
  bool local = false;  // the particles move with the node

  // How they move.
  Vec2 life{1}, speed{5}, spin{0};
  float gravity = 0;
  float drag = 0;
  Vec3 wind{0};

  // How they look.
  Texture sprite;  // a soft dot when empty
  Vec2 size{1};
  std::vector<float> sizeOverLife;                         // factors, evenly spread
  std::vector<Color> colors;                               // each particle takes one
  std::vector<Color> colorOverLife{{}, {}, {1, 1, 1, 0}};  // factors, evenly spread
  float stretch = 0;                                       // seconds of travel that a sprite is drawn out by
  bool flutter = false;                                    // turns over like a scrap of paper
  bool flat = false;                                       // lies level, and does not face the camera
  bool additive = false;

  void Describe(Fields& fields) override;

  void Play();  // from the start
  void Stop();  // emits no more; those alive live on
  void Clear() { alive.clear(); }
  void Emit(int count);
  bool IsPlaying() const { return emitting || !alive.empty(); }
  int Count() const { return static_cast<int>(alive.size()); }

  void Submit(Render::DrawList& list) override;

 private:
  struct Particle {
    Vec3 position, velocity;
    float age, life, size, turn, spin;
    Color color;
  };
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void Advance(float seconds);
  bool IsLocal() const { return local || IsHosted(); }
  float Roll(Vec2 range);
  Particle Spawn();

  std::vector<Particle> alive;
  std::minstd_rand dice;
  bool emitting = false;
  bool burstDue = false, endingDue = false;
  float time = 0;
  float owed = 0;  // the fraction of a particle that the rate has earned
};

std::span<const char* const> EnumNames(Particles::Shape);
std::span<const char* const> EnumNames(Particles::Ending);
