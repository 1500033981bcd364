#pragma once
// The pixels behind a Sprite, for the toolkit alone.

#include <deque>
#include <mutex>

#include "engine/platform/Window.h"

struct SpriteData {
  SpriteData();

  SpriteData& Loaded();                // safe from any thread
  const Picture& Level(int halvings);  // premultiplied; reads the file again when the read-ahead had no room
  void Adopt(Picture picture);
  // Loaded, keeping the pixels at the size they are likely drawn, and only while the read-ahead has room for them.
  void ReadAhead(float shown);
  void Drawn();  // no longer counts against the read-ahead's room

  std::uint32_t id;
  std::string name;
  glm::ivec2 size{0};
  Vec4 borders{0};
  bool opaque = false, opaqueInside = false;
  std::deque<Picture> levels;  // halved again and again, from `firstHalving` on
  int firstHalving = 0;
  std::mutex reading;
  bool read = false, fromFile = false;
  std::size_t held = 0;        // bytes counted against the read-ahead's room
  std::int64_t lastDrawn = 0;  // the frame when it last went into the atlas

 private:
  bool Read();  // with reading locked; false when it was read before
};
