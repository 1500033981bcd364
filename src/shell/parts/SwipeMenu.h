#pragma once
// Makes a carousel of the cards that are its node's children, inside a sideways scroll view: one card is in focus and
// full size, a swipe turns to the next, and it settles on a card. It stands still until the tutorial is over.

#include "engine/scene/Fields.h"

class ScrollView;

class SwipeMenu : public Component {
 public:
  float sensitive = 0.75f;  // how near a drag must come to a card to turn to it, in cards
  int focusIndex = 0;

  void Describe(Fields& fields) override;

  void SetScrollPosAt(int index);  // at once
  void Left();
  void Right();

 protected:
  void OnFrame() override;

 private:
  float Step() const;
  float PositionOf(int card) const { return static_cast<float>(card) * Step(); }
  void Focus(int card);
  void FollowDrag();
  void EndTouch();
  void Settle();
  void ShowArrows();

  Handle<ScrollView> scrollbar;
  Handle<Node> leftArrow, rightArrow;
  float scroll_pos = 0;
  Vec2 beginTouchPosition{0};
  int beginFocusIndex = 0;
  bool isTouch = false;
};
