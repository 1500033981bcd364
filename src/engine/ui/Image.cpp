/*
 * Paints a sprite or a plain colour into the node's rectangle in one of three ways: a pie for a
 * partial round fill, nine slices for a sprite with borders, or a single box. Paint settles the
 * scale, the borders and the filled part, and a Brush turns them into polygons, marking as opaque
 * the pieces that qualify. IsOpaque answers for the whole rectangle, so its conditions have to
 * keep in step with what Paint draws.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/Painter.h"

REGISTER_COMPONENT(Image);

namespace {

// One image's way to the painter: pieces of its rectangle, each with a piece of its sprite.
struct Brush {
  Painter& painter;
  Painter::Patch patch;
  Painter::Blend blend;
  Rect whole;
  Color top, bottom;
  bool opaqueInside;

  // The gradient is measured over the whole rectangle and not the piece, so a partial fill reveals
  // it without squeezing it.
  Painter::Corner At(Vec2 point, Vec2 uv) const {
    return {point, uv, top == bottom ? top : Lerp(bottom, top, (point.y - whole.min.y) / whole.Size().y)};
  }

  void Box(const Rect& box, const Rect& uv, bool inside) const {
    // A border of zero width makes empty slices, which are dropped here.
    if (box.Size().x <= 0 || box.Size().y <= 0) return;
    const Painter::Corner corners[] = {At(box.min, uv.min), At({box.max.x, box.min.y}, {uv.max.x, uv.min.y}),
                                       At(box.max, uv.max), At({box.min.x, box.max.y}, {uv.min.x, uv.max.y})};
    painter.Polygon(patch, corners, inside && opaqueInside ? Painter::Blend::Opaque : blend);
  }

  // `low` and `high` are the borders at the lower left and upper right, as fractions of the sprite.
  void Sliced(const Rect& box, Vec2 low, Vec2 high, Vec2 drawnSize) const {
    // The ends are sized by the drawn sprite and the middle takes the rest. A sprite 100 wide with
    // borders of 20, at scale 0.5 in a box 200 wide, is cut at 0, 10, 190 and 200, and its uv at
    // 0, 0.2, 0.8 and 1.
    const Vec2 points[] = {box.min, box.min + low * drawnSize, box.max - high * drawnSize, box.max};
    const Vec2 uvs[] = {Vec2(0), low, 1.f - high, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        Box({{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}},
            {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, x == 1 && y == 1);
      }
    }
  }

  // Degrees clockwise from the top, in wedges that end at the rectangle's corners.
  void Pie(float from, float to) const {
    const auto edge = [this](float degrees) {
      const Vec2 direction(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
      // Dividing by the larger component pushes the direction out to the edge of a square: 45
      // degrees gives (1, 1), and 90 gives (1, 0.5).
      const Vec2 uv = 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
      return At(whole.min + uv * whole.Size(), uv);
    };
    // The first corner is the next one strictly after `from`: 45 for 0, and 135 for 45. Cutting
    // there keeps each wedge's outer side straight along one edge, so 0 to 90 takes two wedges.
    for (float corner = std::floor((from - 45) / 90) * 90 + 135; from < to; from = corner, corner += 90) {
      const Painter::Corner wedge[] = {At(whole.Center(), Vec2(0.5f)), edge(from), edge(std::min(corner, to))};
      painter.Polygon(patch, wedge, blend);
    }
  }
};

Rect FilledPart(Rect rect, Image::FillFrom from, float amount, Vec2 least) {
  const Vec2 empty = rect.Size() - glm::max(rect.Size() * amount, least);
  if (from == Image::FillFrom::Left) rect.max.x -= empty.x;
  if (from == Image::FillFrom::Right) rect.min.x += empty.x;
  if (from == Image::FillFrom::Bottom) rect.max.y -= empty.y;
  if (from == Image::FillFrom::Top) rect.min.y += empty.y;
  return rect;
}

Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

}  // namespace

std::span<const char* const> EnumNames(Image::FillFrom) {
  static constexpr const char* kNames[] = {"left", "right", "bottom", "top", "clockwise", "counterClockwise"};
  return kNames;
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.FIELD(sprite).FIELD(keepAspect).FIELD(cover).FIELD(borderScale).FIELD(fill).FIELD(fillFrom).FIELD(fillStart);
  fields.FIELD(gradient).FIELD(grey).FIELD(additive).Carry(showsSprites);
}

void Image::OnCreate() {
  showsSprites |= static_cast<bool>(sprite);
  // The native size is taken just when the node has no size of its own and its anchors do not
  // stretch it.
  const bool sizeless = node->SizeDelta() == Vec2(0) && node->AnchorMin() == node->AnchorMax();
  if (sizeless) SetNativeSize();
}

void Image::SetSprite(const std::string& name) {
  sprite = Sprite::Load(name);
  // Set even if the sprite is not found, so that the image then shows nothing instead of a
  // coloured box.
  showsSprites = true;
}

void Image::SetNativeSize() {
  if (sprite) node->SetSize(sprite.Size());
}

bool Image::IsOpaque() const {
  // `keepAspect` can leave bare bands, while `cover` fills the rectangle and may pass. The negated
  // comparison also turns away a fill that is no number.
  if (IsBlank() || additive || keepAspect || !(fill >= 1)) return false;
  return color.a >= 1 && (!gradient || gradient->a >= 1) && (!sprite || sprite.IsOpaque());
}

void Image::Paint(Painter& painter) {
  Rect rect = node->LocalRect();
  // An empty rectangle has to stop here, as its size is a divisor further on.
  if (IsBlank() || !(fill > 0) || rect.Size().x <= 0 || rect.Size().y <= 0) return;
  const float amount = std::min(fill, 1.f);
  const Vec2 native = sprite ? sprite.Size() : Vec2(1);
  const Vec2 stretch = rect.Size() / native;
  const Vec4 borders = keepAspect || cover ? Vec4(0) : sprite.Borders();
  // Borders come as left, top, right, bottom; y points up, so the lower left pair is x and w.
  const Vec2 low(borders.x, borders.w), high(borders.z, borders.y);
  const bool round = fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::CounterClockwise;
  const bool sliced = borders != Vec4(0) && !(round && amount < 1);

  // A sprite of 100 by 50 in 200 by 200 stretches by 2 and 4: keeping its aspect takes 2 and draws
  // 200 by 100, while covering takes 4 and crops 400 by 200.
  float scale = keepAspect ? std::min(stretch.x, stretch.y) : std::max(stretch.x, stretch.y);
  if (keepAspect) rect = Around(rect.Center(), native * scale);
  if (sliced) {
    // Along an axis with no borders the sprite stretches, and its ends keep their shape by growing with it.
    scale = borderScale * (low.y + high.y == 0 ? stretch.y : low.x + high.x == 0 ? stretch.x : 1);
    // Borders of 40 and 40 in 60 units leave room for a scale of 0.75. The floor of 1 avoids
    // dividing by zero where there are none.
    const Vec2 room = rect.Size() / glm::max(low + high, Vec2(1));
    scale = std::min({scale, room.x, room.y});
  }

  const auto blend = additive ? Painter::Blend::Additive : Painter::Blend::Normal;
  // The main colour's alpha also applies to the bottom, so fading `color` fades the whole
  // gradient.
  const Color bottom = gradient ? gradient->WithAlpha(gradient->a * color.a) : color;
  const bool opaqueInside = !additive && color.a >= 1 && bottom.a >= 1 && (!sprite || sprite.IsOpaqueInside());
  const Brush brush{painter, painter.PatchOf(sprite, scale, grey), blend, rect, color, bottom, opaqueInside};
  const Rect box = FilledPart(rect, fillFrom, amount, (low + high) * scale);
  if (round && amount < 1) {
    // Counterclockwise, the arc ends at `fillStart`: a quarter from 0 runs from -90 to 0.
    const float from = fillStart - (fillFrom == FillFrom::Clockwise ? 0 : amount * 360);
    brush.Pie(from, from + amount * 360);
  } else if (sliced) {
    brush.Sliced(box, low / native, high / native, native * scale);
  } else {
    const Rect picture = cover ? Around(rect.Center(), native * scale) : rect;
    // The uv is the box's place within the full picture, which both crops a covering sprite and
    // cuts a partly filled one.
    brush.Box(box, {(box.min - picture.min) / picture.Size(), (box.max - picture.min) / picture.Size()},
              !sprite || sprite.IsOpaque());
  }
}
