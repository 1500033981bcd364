#pragma once
// A window on its larger child "Content", which the player drags, flings or wheels. It clips what is outside, and
// leaves a drag across its direction to an ancestor. Content that is too small rests at the top left.

#include "engine/ui/Pointer.h"

class ScrollView : public PointerListener {
 public:
  Handle<Node> content;
  bool horizontal = false;  // else vertical
  bool interactable = true;
  bool elastic = true;
  bool inertia = true;
  Event onScroll, onBeginDrag, onEndDrag;
  // A node round a vertical list, a popup's panel for instance, that gives up the height a short content leaves
  // empty: it keeps at most the height it was made with, and at least `frameLeast`.
  Handle<Node> frame;
  float frameLeast = 0;

  void Describe(Fields& fields) override;

  // From 0 to 1: left to right, or bottom to top. Setting it takes the latest layout into account.
  float Position() const;
  void SetPosition(float position);
  void ScrollToStart() { SetPosition(horizontal ? 0 : 1); }
  void ScrollTo(const Node* item);  // as near to the middle as it can come
  void StopMoving();

  void Bequeath(Inherited& state) const override;
  void OnPointerDown(const PointerEvent&) override { StopMoving(); }
  bool WantsDrag(bool isHorizontal) const override { return interactable && isHorizontal == horizontal; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(float notches) override;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  // The offset is how far the content has moved from its start, and the range how far it can.
  float Offset() const;
  float Range() const;
  void SetOffset(float offset);
  float Along(Vec2 canvasPoint) const;
  void Jump(std::function<float()> offset);
  void Coast(float seconds);
  void PlaceThumb();
  void FitFrame();

  Handle<Node> thumb;
  bool dragged = false;
  Action request;  // the last jump, made again a frame later, when the rows that it replaced are gone
  std::int64_t requestFrame = 0;
  float grip = 0;   // the offset less the pointer's place, while dragged
  float speed = 0;  // units a second
  float frameMost = 0;
};
