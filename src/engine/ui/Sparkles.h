#pragma once
// Particles on a screen, born anywhere in the node's rectangle. It plays whenever it is shown, and has dice of its own,
// so that it never disturbs the game's. A pair of numbers is a range to draw from.

#include <random>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

class Sparkles : public Graphic {
 public:
  Sprite sprite;
  std::vector<Color> colors;  // each particle takes one
  int burst = 0;              // at once
  float rate = 0;             // a second
  float duration = 0;         // seconds of that rate; 0 for ever
  Vec2 life{0.6f, 1};         // seconds
  Vec2 size{24, 48};
  float endScale = 1;
  Vec2 speed{0};
  Vec2 direction{0, 360};  // degrees, counter-clockwise from the right
  Vec2 spin{0};            // degrees a second
  float gravity = 0;
  float drag = 0;
  bool twinkle = false;  // grows from nothing and shrinks back
  bool flutter = false;  // tumbles like paper
  bool additive = false;

  void Describe(Fields& fields) override;

  void Play();
  int Count() const { return static_cast<int>(particles.size()); }

  void Paint(Painter& painter) override;
  bool StaysNearRect() const override { return false; }

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, life, size, angle, spin;
    Color color;
  };

  void Emit();
  float Draw(Vec2 range);

  std::vector<Particle> particles;
  std::minstd_rand dice;
  bool emitting = false;
  float elapsed = 0, owed = 0;
};
