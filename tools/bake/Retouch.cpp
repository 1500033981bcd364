/*
 * Reworks pictures by handing Paint a function that gives the premultiplied colour of each output
 * pixel; Paint turns those colours into a new picture and the source stays as it was. Sources are
 * read through At, which is clear beyond the edges, so sampling may run past them. Fit and Outline
 * find the model by its solid pixels, those with an alpha above 127.
 */
#include "bake/Retouch.h"

namespace Retouch {
namespace {

// Colours are premultiplied while they are mixed, so that clear pixels leave no dark fringe.
Vec4 Premultiplied(Color color) { return Vec4(color.r, color.g, color.b, 1) * color.a; }
Vec4 Over(Vec4 front, Vec4 back) { return front + back * (1 - front.a); }

Vec4 At(const Picture& picture, int x, int y) {
  if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return Vec4(0);
  const std::uint8_t* pixel = &picture.pixels[(y * picture.width + x) * 4];
  // One division by 255 brings the channel to 0..1 and the other does so for the alpha it is
  // multiplied by; the fourth component ends up as the alpha itself.
  return Vec4(pixel[0], pixel[1], pixel[2], 255) * (pixel[3] / 255.f / 255.f);
}

Vec4 Between(const Picture& picture, Vec2 point) {
  // Rounding down, not towards zero, keeps the shares right left of the picture: -0.5 lies halfway
  // between pixels -1 and 0.
  const glm::ivec2 p = glm::floor(point);
  const Vec2 share = point - Vec2(p);
  return glm::mix(glm::mix(At(picture, p.x, p.y), At(picture, p.x + 1, p.y), share.x),
                  glm::mix(At(picture, p.x, p.y + 1), At(picture, p.x + 1, p.y + 1), share.x), share.y);
}

template <class ColorAt>
Picture Paint(glm::ivec2 size, ColorAt colorAt) {
  Picture picture{size.x, size.y};
  picture.pixels.resize(size.x * size.y * 4);
  std::uint8_t* out = picture.pixels.data();
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x, out += 4) {
      const Vec4 color = colorAt(x, y);
      // Clear pixels keep the zeros from resize, and the division by alpha below never meets a
      // zero.
      if (color.a <= 0) continue;
      // Undoes the premultiplying and rounds: red 0.25 at alpha 0.5 is stored as 128. The cap
      // keeps rounding errors from overflowing a byte.
      for (int i = 0; i < 4; ++i) out[i] = std::min(i < 3 ? color[i] / color.a : color.a, 1.f) * 255 + 0.5f;
    }
  }
  return picture;
}

bool IsSolid(const Picture& picture, int x, int y) { return picture.pixels[(y * picture.width + x) * 4 + 3] > 127; }

// For each pixel, how many rows away the nearest solid one of its column is.
std::vector<int> RowsToSolid(const Picture& picture) {
  const int width = picture.width, count = width * picture.height;
  std::vector<int> rows(count);
  // The first pass runs down and counts from the solid pixel above, the second runs up and takes
  // the one below if it is nearer. A column of clear, solid, clear gives 3, 0, 1 and then 1, 0, 1.
  // An i beyond the first row works in IsSolid because y is 0.
  for (int i = 0; i < count; ++i)
    rows[i] = IsSolid(picture, i, 0) ? 0 : i < width ? picture.height : rows[i - width] + 1;
  for (int i = count - width - 1; i >= 0; --i) rows[i] = std::min(rows[i], rows[i + width] + 1);
  return rows;
}

}  // namespace

Picture Fit(const Picture& picture, glm::ivec2 size, float margin) {
  glm::ivec2 low{picture.width, picture.height}, high{-1};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (IsSolid(picture, x, y)) low = glm::min(low, {x, y}), high = glm::max(high, {x, y});
    }
  }
  if (high.x < 0) throw std::runtime_error("the camera sees nothing");
  // Steps are source pixels per output pixel, and the larger one fits both sides without
  // distortion. A model of 200 by 100 in a 120 square with margin 10 has steps 2 and 1; at 2 it
  // becomes 100 by 50. The margin must stay below half the size.
  const Vec2 steps = Vec2(high - low + 1) / (Vec2(size) - 2 * margin), middle = Vec2(low + high) / 2.f;
  const float step = std::max(steps.x, steps.y);
  return Paint(size,
               [&](int x, int y) { return Between(picture, middle + (Vec2(x, y) - Vec2(size - 1) / 2.f) * step); });
}

Picture Outline(const Picture& picture, float width, Color ink) {
  const std::vector<int> rows = RowsToSolid(picture);
  const int reach = static_cast<int>(width) + 1;
  return Paint({picture.width, picture.height}, [&](int x, int y) {
    // Starts beyond reach, so that finding nothing gives no ink: for width 3 it is 25, and 3 + 1 -
    // 5 clamps to 0. Ink is full up to the width and fades out over one more pixel.
    int nearest = (reach + 1) * (reach + 1);  // squared
    for (int column = std::max(x - reach, 0); column <= std::min(x + reach, picture.width - 1); ++column) {
      const int down = rows[y * picture.width + column];
      nearest = std::min(nearest, (column - x) * (column - x) + down * down);
    }
    return Over(At(picture, x, y),
                Premultiplied(ink) * std::clamp(width + 1 - std::sqrt(static_cast<float>(nearest)), 0.f, 1.f));
  });
}

Picture OnTile(const Picture& picture, Color color, float cornerRadius) {
  constexpr float kMiddleWhite = 0.6f;
  const Vec2 half = Vec2(picture.width, picture.height) / 2.f;
  return Paint({picture.width, picture.height}, [&](int x, int y) {
    const Vec2 offset = glm::abs(Vec2(x, y) + 0.5f - half);
    // The difference is positive in both directions only within a corner's square, so straight
    // edges are never trimmed.
    if (glm::length(glm::max(offset - half + cornerRadius, 0.f)) > cornerRadius) return Vec4(0);
    const float light = kMiddleWhite * (1 - glm::smoothstep(0.4f, 1.4f, glm::length(offset / half)));
    return Over(At(picture, x, y), glm::mix(Premultiplied(color), Vec4(1), light));
  });
}

Picture Shrink(const Picture& picture, int factor) {
  // The division drops what is left over: 770 pixels by 3 give 256, and the last two columns go
  // unused.
  return Paint({picture.width / factor, picture.height / factor}, [&](int x, int y) {
    Vec4 sum{0};
    for (int i = 0; i < factor * factor; ++i) sum += At(picture, x * factor + i % factor, y * factor + i / factor);
    return sum / static_cast<float>(factor * factor);
  });
}

}  // namespace Retouch
