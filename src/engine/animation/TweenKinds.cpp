// What a tween can animate.

#include "engine/animation/TweenTrack.h"
#include "engine/ui/Image.h"

namespace {

using Show = TweenTrack::Show;

// Three numbers of a node.
struct Property {
  // Plain function pointers, which lambdas without captures convert to; a Property can thus be
  // constexpr and be copied into the closures below.
  Vec3 (*get)(const Node&);
  void (*set)(Node&, Vec3);
};

constexpr Property kPosition{[](const Node& n) { return n.Position(); }, [](Node& n, Vec3 v) { n.SetPosition(v); }};
constexpr Property kLocalPosition{[](const Node& n) { return n.LocalPosition(); },
                                  [](Node& n, Vec3 v) { n.SetLocalPosition(v); }};
// Anchored positions have two numbers, so z is read as 0 and dropped on writing.
constexpr Property kAnchored{[](const Node& n) { return Vec3(n.AnchoredPosition(), 0); },
                             [](Node& n, Vec3 v) { n.SetAnchoredPosition(v); }};
constexpr Property kScale{[](const Node& n) { return n.LocalScale(); }, [](Node& n, Vec3 v) { n.SetLocalScale(v); }};
constexpr Property kEuler{[](const Node& n) { return n.LocalEuler(); }, [](Node& n, Vec3 v) { n.SetLocalEuler(v); }};

template <class T>
T Blend(T from, T to, float progress) {
  // The end is returned exactly, since the sum could miss it by rounding. Progress may pass 1 with
  // an overshooting ease, and the value then runs past `to`.
  return progress == 1 ? to : from + (to - from) * progress;
}

Tween Whole(TweenTarget target, Property property, Vec3 to, float seconds) {
  // Two stages: the outer function runs when the tween begins and fixes both ends, the inner one
  // runs for each step. Relative, a scale of 1 with `to` 0.1 ends at 1.1.
  return TweenTrack::Play(target, seconds, [=](Node& node, bool relative) -> Show {
    const Vec3 from = property.get(node), end = relative ? from + to : to;
    return [=, &node](float progress) { property.set(node, Blend(from, end, progress)); };
  });
}

Tween OneAxis(TweenTarget target, Property property, int axis, float to, float seconds) {
  return TweenTrack::Play(target, seconds, [=](Node& node, bool relative) -> Show {
    const float from = property.get(node)[axis], end = relative ? from + to : to;
    return [=, &node](float progress) {
      // Read afresh at every step, so that tweens of the other axes, or code that moves them, can
      // work on the same node at the same time.
      Vec3 value = property.get(node);
      value[axis] = Blend(from, end, progress);
      property.set(node, value);
    };
  });
}

Tween Hops(TweenTarget target, Property property, Vec3 to, float height, int jumps, float seconds) {
  const auto begin = [=](Node& node, bool relative) -> Show {
    const Vec3 from = property.get(node), end = relative ? from + to : to;
    return [=, &node](float progress) {
      // Each jump takes an equal share of the progress, and the parabola below peaks at `height`
      // when hop is 0.5. With 2 jumps, progress 0.25 is the top of the first, and 0.5 and 1 are
      // landings.
      const float hop = glm::fract(progress * jumps);
      property.set(node, Blend(from, end, progress) + kUp * (4 * height * hop * (1 - hop)));
    };
  };
  return TweenTrack::Play(target, seconds, begin).Eased(Ease::Linear);
}

// Through the offsets and back to none, slowing into each.
Tween Swings(TweenTarget target, Property property, std::vector<Vec3> offsets, float seconds) {
  // The zero offsets at both ends make the motion leave from and return to the rest value, even if
  // no offsets were given.
  offsets.insert(offsets.begin(), Vec3(0));
  offsets.emplace_back(0);
  const auto begin = [property, offsets](Node& node, bool) -> Show {
    return [property, offsets, &node, rest = property.get(node)](float progress) {
      // Three offsets make five points and four legs: progress 0.6 gives 2.4, which is 0.4 into
      // leg 2. The clamp keeps an overshooting ease from indexing outside the list.
      const float along = Clamp01(progress) * (offsets.size() - 1);
      // At progress 1 `along` equals the last index; staying on the last leg keeps leg + 1 within
      // the list and ends exactly at rest.
      const std::size_t leg = std::min(static_cast<std::size_t>(along), offsets.size() - 2);
      property.set(node, rest + Blend(offsets[leg], offsets[leg + 1], EaseValue(Ease::OutQuad, along - leg)));
    };
  };
  // Each leg has its own easing, so the whole runs evenly unless the caller sets another ease.
  return TweenTrack::Play(target, seconds, begin).Eased(Ease::Linear);
}

// At least 2, so that Punch has an offset to swing to even when the time is very short.
int SwingCount(float seconds, int vibrato) { return std::max(static_cast<int>(seconds * vibrato), 2); }

Tween Punch(TweenTarget target, Property property, Vec3 by, float seconds, int vibrato, float elasticity) {
  const int count = SwingCount(seconds, vibrato);
  std::vector<Vec3> offsets;
  // The count is of legs, and the last leg is the way back, hence one offset fewer. With a count
  // of 4, `by` 0.2 and elasticity 1, the offsets are 0.2, -0.15 and 0.1.
  for (int i = 0; i + 1 < count; ++i)
    offsets.push_back(by * (i % 2 ? -elasticity : 1) * (1 - static_cast<float>(i) / count));
  return Swings(target, property, std::move(offsets), seconds);
}

// A number inside a component, which may go before its node does.
Show Drive(Component* component, float& value, float to, bool relative) {
  const float from = value, end = relative ? from + to : to;
  // The closure refers to a field inside the component, so it must be guarded by that same
  // component.
  return component->Guard([&value, from, end](float progress) { value = Blend(from, end, progress); });
}

}  // namespace

Tween Tween::Move(TweenTarget target, Vec3 to, float seconds) { return Whole(target, kPosition, to, seconds); }

Tween Tween::LocalMove(TweenTarget target, Vec3 to, float seconds) {
  return Whole(target, kLocalPosition, to, seconds);
}
Tween Tween::LocalMoveX(TweenTarget target, float to, float seconds) {
  return OneAxis(target, kLocalPosition, 0, to, seconds);
}
Tween Tween::LocalMoveY(TweenTarget target, float to, float seconds) {
  return OneAxis(target, kLocalPosition, 1, to, seconds);
}

Tween Tween::AnchoredMove(TweenTarget target, Vec2 to, float seconds) {
  return Whole(target, kAnchored, Vec3(to, 0), seconds);
}
Tween Tween::AnchoredMoveY(TweenTarget target, float to, float seconds) {
  return OneAxis(target, kAnchored, 1, to, seconds);
}

Tween Tween::Jump(TweenTarget target, Vec3 to, float height, int jumps, float seconds) {
  return Hops(target, kPosition, to, height, jumps, seconds);
}

Tween Tween::Scale(TweenTarget target, Vec3 to, float seconds) { return Whole(target, kScale, to, seconds); }
Tween Tween::Scale(TweenTarget target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }
Tween Tween::ScaleY(TweenTarget target, float to, float seconds) { return OneAxis(target, kScale, 1, to, seconds); }

Tween Tween::Rotate(TweenTarget target, Vec3 toDegrees, float seconds) {
  return TweenTrack::Play(target, seconds, [toDegrees](Node& node, bool relative) -> Show {
    const Vec3 from = node.LocalEuler();
    // Brings the turn on each axis into -180 to 180: from 350 to 10 the difference is -340, which
    // becomes 20, so the node ends at 370, the same angle. Relative angles are taken as they are,
    // so a turn may exceed 360.
    const Vec3 by = relative ? toDegrees : glm::mod(toDegrees - from + 180.f, 360.f) - 180.f;
    return [&node, from, by](float progress) { node.SetLocalEuler(from + by * progress); };
  });
}

Tween Tween::Spin(TweenTarget target, Vec3 byDegrees, float seconds) {
  // Relative can be set after Rotate because the flag is read only when the tween begins.
  return Rotate(target, byDegrees, seconds).Relative();
}

Tween Tween::Fade(TweenTarget target, float alpha, float seconds) {
  return TweenTrack::Play(target, seconds, [alpha](Node& node, bool relative) {
    CanvasGroup* group = node.Get<CanvasGroup>();
    if (Graphic* graphic = group ? nullptr : node.Get<Graphic>())
      return Drive(graphic, graphic->color.a, alpha, relative);
    // Done as the tween begins, so one that is killed before its turn adds no component.
    if (!group) group = node.Add<CanvasGroup>();
    return Drive(group, group->alpha, alpha, relative);
  });
}

Tween Tween::Fill(TweenTarget target, float to, float seconds) {
  return TweenTrack::Play(target, seconds, [to](Node& node, bool relative) {
    // Looked up when the tween begins, so the Image may be added after the tween was made.
    const Handle<Image> image = node.Get<Image>();
    return Drive(image, image->fill, to, relative);
  });
}

Tween Tween::PunchScale(TweenTarget target, float by, float seconds, int vibrato, float elasticity) {
  return Punch(target, kScale, Vec3(by), seconds, vibrato, elasticity);
}
Tween Tween::PunchRotation(TweenTarget target, Vec3 by, float seconds, int vibrato, float elasticity) {
  return Punch(target, kEuler, by, seconds, vibrato, elasticity);
}

// The directions only look random: an ornament must not use up the game's dice.
Tween Tween::Shake(TweenTarget target, Vec3 reach, float seconds, int vibrato) {
  constexpr Vec3 kStride{2.4f, 3.7f, 1.9f};  // radians
  const int count = SwingCount(seconds, vibrato);
  std::vector<Vec3> offsets;
  // The same arguments always give the same path. The first offset is the full reach, as the
  // cosine of 0 is 1; with a count of 5 the second is about -0.59, -0.68 and -0.26 of the reach.
  // There are `count` offsets here, one more than Punch makes.
  for (float i = 0; i < count; ++i) offsets.push_back(reach * glm::cos(kStride * i) * (1 - i / count));
  return Swings(target, kLocalPosition, std::move(offsets), seconds);
}

Tween Tween::Number(TweenTarget target, float from, float to, float seconds, std::function<void(float)> show) {
  // The node is not touched: the target only ties the tween to something that can go away. Both
  // ends are given, so Relative has no effect.
  return TweenTrack::Play(
      target, seconds, [=](Node&, bool) -> Show { return [=](float progress) { show(Blend(from, to, progress)); }; });
}
