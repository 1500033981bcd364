#pragma once
// The pixels behind a Sprite, for the toolkit alone.

#include <deque>
#include <mutex>

#include "engine/platform/Window.h"

struct SpriteData {
  SpriteData();

  SpriteData& Loaded();                // safe from any thread
  const Picture& Level(int halvings);  // premultiplied
  void Adopt(Picture picture);

  std::uint32_t id;
  std::string name;
  Vec4 borders{0};
  bool opaque = false, opaqueInside = false;
  std::deque<Picture> levels;
  std::once_flag reading;
};
