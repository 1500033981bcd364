/*
 * Scrolls `content` along one axis by its anchored position, with offset 0 at the start and
 * Range() at the far end. Drags, the wheel, jumps and coasting all go through SetOffset, which
 * moves the content and reports it. OnLateFrame repeats a pending jump, coasts, and then places
 * the thumb and fits the frame. Offset() reads the anchored position directly, which relies on
 * OnCreate having hung the content from its start.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

REGISTER_COMPONENT(ScrollView);

namespace {

constexpr float kWheelStep = 160;  // units a notch
constexpr float kFriction = 2.4f;  // this and the next three are rates, a second
constexpr float kEdgeFriction = 30;
constexpr float kSpringBack = 12;
constexpr float kSpeedSmoothing = 20;
constexpr float kRestSpeed = 12;  // units a second
constexpr float kTopSpeed = 9000;
constexpr float kFarthestPull = 260;  // units beyond an end
constexpr float kShortestThumb = 0.08f;

// The share that is left after a time. Shares multiply, so two short frames give the same as one
// long one.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

void ScrollView::Describe(Fields& fields) {
  PointerListener::Describe(fields);
  fields.FIELD(content).OPTIONAL_FIELD(thumb).FIELD(horizontal).FIELD(interactable).FIELD(elastic).FIELD(inertia);
  fields.FIELD(onScroll).FIELD(onBeginDrag).FIELD(onEndDrag).OPTIONAL_FIELD(frame).FIELD(frameLeast);
  fields.ACTION(ScrollToStart);
}

// The content hangs from its start, so that it can grow without moving.
void ScrollView::OnCreate() {
  if (frame) frameMost = frame->Size().y;
  const int axis = horizontal ? 0 : 1;
  // Read before the anchors change and set again afterwards, so the content keeps its size.
  const Vec2 size = content->Size();
  Vec2 min = content->AnchorMin(), max = content->AnchorMax(), pivot = content->Pivot();
  min[axis] = max[axis] = pivot[axis] = horizontal ? 0 : 1;
  content->SetAnchors(min, max);
  content->SetPivot(pivot);
  content->SetSize(size);
  Vec2 position = content->AnchoredPosition();
  position[axis] = 0;
  content->SetAnchoredPosition(position);
}

void ScrollView::OnDisable() {
  dragged = false;
  speed = 0;
}

void ScrollView::Bequeath(Inherited& state) const { state.ClipTo(Canvas::BoundsOf(node)); }

// Scrolling on moves the content left or up; the sign makes the offset grow in both cases.
float ScrollView::Offset() const { return horizontal ? -content->AnchoredPosition().x : content->AnchoredPosition().y; }

float ScrollView::Range() const { return std::max(0.f, (content->Size() - node->Size())[horizontal ? 0 : 1]); }

void ScrollView::SetOffset(float offset) {
  // Coast calls this each frame, so without the check onScroll would fire while nothing moves.
  if (offset == Offset()) return;
  const Vec2 position = content->AnchoredPosition();
  content->SetAnchoredPosition(horizontal ? Vec2(-offset, position.y) : Vec2(position.x, offset));
  onScroll.Invoke(double{Position()});
}

float ScrollView::Along(Vec2 canvasPoint) const {
  const Vec2 local = Canvas::ScreenToLocal(node, Canvas::ToScreen(canvasPoint));
  return horizontal ? -local.x : local.y;
}

// A vertical view counts from 1 at the top to 0 at the bottom. With nothing to scroll it gives the
// start: 1, or 0 when horizontal.
float ScrollView::Position() const {
  const float part = Range() > 0 ? Clamp01(Offset() / Range()) : 0;
  return horizontal ? part : 1 - part;
}

void ScrollView::SetPosition(float position) {
  // Passes a function, not a number, because the range may differ when the jump is repeated.
  Jump([this, position] { return (horizontal ? position : 1 - position) * Range(); });
}

void ScrollView::ScrollTo(const Node* item) {
  Jump([this, item = Handle<Node>(const_cast<Node*>(item))] {
    if (!item) return Offset();
    // Summed from local positions, since a popup that is springing open has no scale yet.
    Vec2 center = item->LocalRect().Center();
    for (const Node* step = item; step && step != node; step = step->Parent()) center += Vec2(step->LocalPosition());
    // An item 100 below the view's centre has an `away.y` of -100, which adds 100 to the offset.
    const Vec2 away = center - node->LocalRect().Center();
    return Offset() + (horizontal ? away.x : -away.y);
  });
}

// Jumps at once, and once more in a later frame, when sizes may have changed. A drag or the wheel
// cancels the repeat through StopMoving.
void ScrollView::Jump(std::function<float()> offset) {
  speed = 0;
  requestFrame = Clock::Frame();
  request = [this, offset = std::move(offset)] {
    Layout::Apply(node);
    const float wanted = offset();
    SetOffset(wanted > 0 ? std::min(wanted, Range()) : 0);
  };
  // Runs a copy, since onScroll may lead to StopMoving, which would destroy the request while it
  // runs.
  Action{request}();
}

void ScrollView::StopMoving() {
  speed = 0;
  request = nullptr;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  StopMoving();
  dragged = true;
  // Measured from the pointer's place a frame ago, so this frame's movement is not lost when
  // OnDrag follows.
  grip = Offset() - Along(event.position - event.delta);
  onBeginDrag.Invoke();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragged) return;
  const float wanted = grip + Along(event.position), before = Offset();
  const float inside = std::clamp(wanted, 0.f, Range()), beyond = elastic ? wanted - inside : 0;
  // The pull past an end grows ever more slowly and stays under kFarthestPull: 520 units beyond
  // show as 130.
  SetOffset(inside + kFarthestPull * beyond / (std::abs(beyond) + 2 * kFarthestPull));
  if (const float seconds = Clock::RealDelta(); seconds > 0) {
    // Blends the measured speed into the old one, so that one uneven frame does not decide the
    // throw.
    speed = Lerp((Offset() - before) / seconds, speed, Decay(kSpeedSmoothing, seconds));
  }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  dragged = false;
  speed = inertia ? std::clamp(speed, -kTopSpeed, kTopSpeed) : 0;
  onEndDrag.Invoke();
}

bool ScrollView::OnWheel(float notches) {
  // Returning false lets the wheel go on to a listener further out.
  if (!interactable || Range() == 0) return false;
  StopMoving();
  SetOffset(std::clamp(Offset() - notches * kWheelStep, 0.f, Range()));
  return true;
}

void ScrollView::OnLateFrame() {
  // Emptied before it runs, so a jump requested from onScroll meanwhile is kept.
  if (request && Clock::Frame() > requestFrame) std::exchange(request, nullptr)();
  if (!dragged) Coast(Clock::RealDelta());
  if (thumb) PlaceThumb();
  if (frame && !horizontal) FitFrame();
}

// The content's length was settled by the last layout; the frame follows it, and the list with the frame.
void ScrollView::FitFrame() {
  const float empty = node->Size().y - content->Size().y;
  // The frame gives up the list's empty room: at 800, with a list of 600 and content of 400, it
  // becomes 600 if the limits allow. Longer content makes it grow in the same way.
  const float height = std::clamp(frame->Size().y - empty, std::min(frameLeast, frameMost), frameMost);
  if (std::abs(height - frame->Size().y) > 0.5f)
    frame->SetSizeDelta(frame->SizeDelta() + Vec2(0, height - frame->Size().y));
}

// Past an end, the distance shrinks by kSpringBack while the speed is braked harder; the last unit
// is skipped. Without `elastic` it stops at the end at once.
void ScrollView::Coast(float seconds) {
  const float offset = Offset() + speed * seconds;
  const float inside = std::clamp(offset, 0.f, Range());
  const float beyond = elastic ? (offset - inside) * Decay(kSpringBack, seconds) : 0;
  speed *= Decay(offset == inside ? kFriction : kEdgeFriction, seconds);
  if (std::abs(speed) < kRestSpeed) speed = 0;
  SetOffset(std::abs(beyond) < 1 ? inside : inside + beyond);
}

void ScrollView::PlaceThumb() {
  thumb->SetActive(Range() > 0);
  if (Range() == 0) return;
  const int axis = horizontal ? 0 : 1;
  // The visible share: 400 of 1000 gives 0.4, and at position 1 the thumb spans 0.6 to 1.
  const float length = std::max(node->Size()[axis] / content->Size()[axis], kShortestThumb);
  Vec2 min = thumb->AnchorMin(), max = thumb->AnchorMax();
  min[axis] = Position() * (1 - length);
  max[axis] = min[axis] + length;
  if (min != thumb->AnchorMin() || max != thumb->AnchorMax()) thumb->SetAnchors(min, max);
}
