#pragma once
// A set of pictures. Each set runs in a process of its own, and its pictures' names begin with its name:
//
//   GALLERY_SET(chest) { Studio studio; ...; Gallery::Shoot("chest_closed"); ...; Gallery::Shoot("chest_open"); }

#include <string>

#include "harness/Game.h"
#include "harness/Studio.h"

namespace Gallery {

void Shoot(const std::string& name);
// Lets the game run for a while, then shoots; or taps a control first.
void ShootAfter(Game& game, float seconds, const std::string& name);
void TapAndShoot(Game& game, const std::string& control, const std::string& name, float seconds = 1);

bool IsWanted(const std::string& name);  // a long set can skip what was not asked for

bool Add(const char* set, void (*draw)());

}  // namespace Gallery

#define GALLERY_SET(name)                                                               \
  static void DrawSet_##name();                                                         \
  [[maybe_unused]] static const bool kSet_##name = Gallery::Add(#name, DrawSet_##name); \
  static void DrawSet_##name()
