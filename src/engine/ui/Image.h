#pragma once
// A sprite stretched over the rectangle, or with no sprite a plain colour. A sprite with borders is drawn in nine
// slices, whose corners shrink when the rectangle is too small for them.

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

class Image : public Graphic {
 public:
  // Where a partly filled image begins. The round ones begin at `fillStart`.
  enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

  Sprite sprite;
  bool keepAspect = false;  // the whole sprite fits inside the rectangle
  bool cover = false;       // the sprite keeps its shape and is cropped to fill the rectangle
  float borderScale = 1;
  float fill = 1;  // 0 to 1; what is no number counts as 0. A sliced sprite keeps both its ends.
  FillFrom fillFrom = FillFrom::Left;
  float fillStart = 0;            // degrees, clockwise from the top
  std::optional<Color> gradient;  // the colour at the bottom edge
  bool grey = false;
  bool additive = false;

  void Describe(Fields& fields) override;
  void SetSprite(const std::string& name);
  void SetFill(double part, double whole) { fill = whole > 0 ? Clamp01(static_cast<float>(part / whole)) : 0; }
  void SetNativeSize();

  void Paint(Painter& painter) override;
  bool IsOpaque() const override;

 protected:
  void OnCreate() override;

 private:
  // Only an image that was never meant for a sprite is a plain colour; one whose sprite is missing shows nothing.
  bool IsBlank() const { return !sprite && (showsSprites || keepAspect || cover); }

  bool showsSprites = false;
};

std::span<const char* const> EnumNames(Image::FillFrom);
