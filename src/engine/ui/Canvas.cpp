/*
 * Flattens the node trees under the outermost canvases into a list of widgets and paints from it.
 * Walk passes an Inherited state down the tree, which each running widget may change through
 * Bequeath, and WalkScreens sorts the result by order, later entries lying on top. GatherScreens
 * starts painting at the topmost widget that covers the view, and the painter submits the result
 * in the Screens pass. The conversions at the end map between screen pixels and canvas units,
 * whose origin is the middle of the view.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/platform/Window.h"
#include "engine/render/Frame.h"
#include "engine/scene/Loop.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Painter.h"
#include "engine/ui/ScreenWalk.h"

REGISTER_COMPONENT(Canvas);

namespace {

constexpr float kOverhang = 160;  // units by which badges and glows may stick out of a list's item
constexpr float kRounding = 0.5f;

std::vector<Handle<Canvas>> canvases;
Painter painter;

bool IsOutermost(const Node& node) { return !node.Parent() || !node.Parent()->GetInParents<Canvas>(); }

void FitToView(Node& node) {
  if (IsOutermost(node) && node.Size() != Canvas::Size()) node.SetSize(Canvas::Size());
}

bool IsOutOfSight(const Node& node, const Rect& clip) {
  // With the clip ending at x = 500, a node whose bounds start at 650 still counts as in sight
  // (650 - 160 = 490), and one at 670 does not.
  const Rect bounds = Canvas::BoundsOf(&node);
  return glm::any(glm::greaterThan(bounds.min - kOverhang, clip.max)) ||
         glm::any(glm::lessThan(bounds.max + kOverhang, clip.min));
}

void Walk(const Node& node, Inherited state, std::vector<PlacedWidget>& placed) {
  const std::size_t first = placed.size();
  // Cleared for each node, so culling applies to the direct children of the node that asks for it
  // and not to deeper levels.
  state.cullsChildren = false;
  for (const auto& component : node.AllComponents()) {
    auto* widget = component->IsRunning() ? dynamic_cast<Widget*>(component.get()) : nullptr;
    if (!widget) continue;
    widget->Bequeath(state);
    placed.push_back({widget});
  }
  // An empty clip hides the whole subtree, so the entries that this node has just added are taken
  // back as well.
  if (glm::any(glm::greaterThanEqual(state.clip.min, state.clip.max))) return placed.resize(first);
  // Filled in after the loop, so that all widgets of a node share the state that its last one
  // left, whatever their order.
  for (std::size_t i = first; i < placed.size(); ++i) placed[i].state = state;
  for (const Node* child : node.Children()) {
    if (child->IsActive() && !(state.cullsChildren && IsOutOfSight(*child, state.clip))) Walk(*child, state, placed);
  }
}

Graphic* VisibleGraphic(const PlacedWidget& placed) {
  auto* graphic = placed.state.alpha > 0 ? dynamic_cast<Graphic*>(placed.widget) : nullptr;
  if (!graphic || graphic->color.a <= 0 || FacesAway(*graphic->node)) return nullptr;
  // Bounds say nothing about a graphic that may paint far from its rectangle, so such a one is
  // kept.
  return graphic->StaysNearRect() && IsOutOfSight(*graphic->node, placed.state.clip) ? nullptr : graphic;
}

bool CoversView(const PlacedWidget& placed) {
  // Allows half a unit of rounding on each side: a view 1000 units wide counts as covered from
  // -499.5 to 499.5.
  const Vec2 corner = Canvas::Size() / 2.f - kRounding;
  const auto covers = [corner](const Rect& rect) { return rect.Contains(corner) && rect.Contains(-corner); };
  const Node* node = placed.widget->node;
  // BoundsOf takes no account of the inherited zoom, so a zoomed widget is not accepted as a
  // cover.
  if (placed.state.alpha < 1 || placed.state.zoom != 1 || !covers(placed.state.clip)) return false;
  // The bounds of a turned node are larger than the node itself and could contain corners that it
  // leaves bare.
  if (!covers(Canvas::BoundsOf(node)) || node->WorldMatrix()[0].y != 0) return false;
  const Graphic* graphic = VisibleGraphic(placed);
  return graphic && graphic->IsOpaque();
}

void GatherScreens() {
  const std::vector<PlacedWidget> widgets = WalkScreens();
  const auto cover = std::find_if(widgets.rbegin(), widgets.rend(), CoversView);
  painter.BeginFrame();
  // base() points one past the cover, so one is subtracted to paint the cover too: for a cover at
  // index 5, base() is at 6 and entries 0 to 4 are skipped.
  for (auto placed = cover == widgets.rend() ? widgets.begin() : cover.base() - 1; placed != widgets.end(); ++placed) {
    if (Graphic* graphic = VisibleGraphic(*placed)) {
      painter.Begin(*graphic->node, placed->state);
      graphic->Paint(painter);
    }
  }
}

// These constants exist for their initializers, which register the hooks.
const bool kGathers = Frame::On(Frame::Pass::GatherScreens, GatherScreens);
const bool kDraws = Frame::On(Frame::Pass::Screens, [] { painter.Submit(); });
const bool kFollowsView = Loop::On(Loop::Phase::Begin, [] {
  for (Canvas* canvas : canvases) FitToView(*canvas->node);
});
const bool kReleases = Loop::On(Loop::Phase::Reset, [] { painter.Release(); });

}  // namespace

std::vector<PlacedWidget> WalkScreens() {
  std::vector<PlacedWidget> placed;
  const Inherited wholeView{.clip = {Canvas::Size() / -2.f, Canvas::Size() / 2.f}};
  for (Canvas* canvas : canvases) {
    // A nested canvas is reached by the walk from its outer one; starting from it as well would
    // list its widgets twice.
    if (IsOutermost(*canvas->node)) Walk(*canvas->node, wholeView, placed);
  }
  const auto byOrder = [](const PlacedWidget& a, const PlacedWidget& b) { return a.state.order < b.state.order; };
  // The sort must be stable, since widgets of equal order keep their tree order, parents before
  // children.
  if (!std::is_sorted(placed.begin(), placed.end(), byOrder)) std::stable_sort(placed.begin(), placed.end(), byOrder);
  return placed;
}

void Canvas::Describe(Fields& fields) { fields.FIELD(order); }

void Canvas::OnCreate() { FitToView(*node); }

void Canvas::OnEnable() {
  FitToView(*node);
  canvases.emplace_back(this);
}

void Canvas::OnDisable() { std::erase(canvases, this); }

float Canvas::PixelsPerUnit() { return Window::ViewSize().x / kWidth; }

Vec2 Canvas::Size() { return {kWidth, Window::ViewSize().y / PixelsPerUnit()}; }

Vec2 Canvas::FromScreen(Vec2 screenPoint) { return screenPoint / PixelsPerUnit() - Size() / 2.f; }

Vec2 Canvas::ToScreen(Vec2 canvasPoint) { return (canvasPoint + Size() / 2.f) * PixelsPerUnit(); }

// Only the pose in the canvas's plane counts, so a node that is flat along z still has an answer.
Vec2 Canvas::ScreenToLocal(const Node* node, Vec2 screenPoint) {
  const Mat4& world = node->WorldMatrix();
  const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
  // A node scaled to nothing or seen edge-on has no inverse, and gets its own origin as the
  // answer.
  if (glm::determinant(axes) == 0) return Vec2(0);
  return glm::inverse(axes) * (FromScreen(screenPoint) - Vec2(world[3]));
}

Rect Canvas::BoundsOf(const Node* node) {
  const Mat4& world = node->WorldMatrix();
  const Rect rect = node->LocalRect();
  const Vec2 center(world * Vec4(rect.Center(), 0, 1));
  // The absolute values give the upright box around a turned rectangle: 100 by 50 turned a quarter
  // gives half sizes of 25 and 50.
  const Vec2 half = (glm::abs(Vec2(world[0]) * rect.Size().x) + glm::abs(Vec2(world[1]) * rect.Size().y)) / 2.f;
  return {center - half, center + half};
}

Rect Canvas::CoverOverWorld() { return painter.Cover(); }

bool Canvas::HidesWorld() {
  const std::vector<PlacedWidget> widgets = WalkScreens();
  return std::any_of(widgets.begin(), widgets.end(), CoversView);
}
