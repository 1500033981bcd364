#pragma once
// A text broken into lines at the largest size that fits its box.

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Font.h"

struct TextBlock {
  struct Rules {
    Vec2 box{0};  // 0 for no limit
    float size = 0, minScale = 1, lineHeight = 1;
    bool wrap = false, rich = false;

    bool operator==(const Rules&) const = default;
  };
  struct Letter {
    char32_t character;
    Font::Glyph glyph;
    std::optional<Color> color;
    bool struck = false;
  };
  struct Line {
    std::size_t begin, end;
    float width;  // of the font's size
  };

  TextBlock(std::string_view text, const Rules& rules);
  Vec2 Size() const;

  Rules rules;
  std::vector<Letter> letters;
  std::vector<Line> lines;
  float fontSize = 0;
  bool cut = false;

 private:
  void Read(std::string_view text);
  void Break(bool insideWords);
  bool FitsAt(float size, bool insideWords);
  void Cut();
};
