/*
 * Turns the scroll view's position, from 0 to 1, into a focused card and back. While a finger
 * holds the cards, FollowDrag moves the focus with the scroll; on release EndTouch may turn one
 * card further, and from the next frame Settle eases position and sizes towards the focus. The
 * methods share scroll_pos as the target, and Settle derives the focus from it, so a change of
 * focus must go through Focus to last.
 */
#include "shell/parts/SwipeMenu.h"

#include "data/Account.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "foundation/GameSoundController.h"

REGISTER_COMPONENT(SwipeMenu);

namespace {

constexpr float kSideScale = 0.8f;
constexpr float kSwipe = 50;      // pixels that the finger travels on the screen
constexpr float kCatchUp = 0.1f;  // of what is left, each frame

void ScaleCard(Node* card, float scale) { card->SetLocalScale(Vec3(scale, scale, 1)); }

}  // namespace

void SwipeMenu::Describe(Fields& fields) {
  fields.FIELD(scrollbar).FIELD(leftArrow).FIELD(rightArrow).FIELD(sensitive).ACTION(Left).ACTION(Right);
}

// The distance between neighbouring cards: five cards lie 0.25 apart. A single card, or none,
// gives 1 instead of a division by zero.
float SwipeMenu::Step() const { return 1 / static_cast<float>(std::max(node->ChildCount() - 1, 1)); }

void SwipeMenu::Focus(int card) {
  // In this order an empty menu gives 0: min yields -1 and max lifts it.
  focusIndex = std::max(std::min(card, node->ChildCount() - 1), 0);
  scroll_pos = PositionOf(focusIndex);
}

void SwipeMenu::SetScrollPosAt(int index) {
  Focus(index);
  scrollbar->SetPosition(scroll_pos);
  for (int card = 0; card < node->ChildCount(); ++card)
    ScaleCard(node->Child(card), card == focusIndex ? 1 : kSideScale);
  ShowArrows();
}

void SwipeMenu::Left() { Focus(focusIndex - 1); }

void SwipeMenu::Right() { Focus(focusIndex + 1); }

void SwipeMenu::OnFrame() {
  scrollbar->interactable = OV::Data::Account::IsTutorialDone();
  if (!scrollbar->interactable || node->ChildCount() == 0) return;
  if (Input::WasPressed()) {
    // A swipe over a popup, or over the rest of the page, is not meant for the cards.
    const Node* pressed = Pointer::HitTest(Input::Pointer());
    isTouch = pressed && pressed->IsInside(scrollbar->node);
    beginTouchPosition = Input::Pointer();
    beginFocusIndex = focusIndex;
  }
  // A press that began elsewhere never drags the cards, so they go on settling under it.
  if (!isTouch) return Settle();
  Input::IsHeld() ? FollowDrag() : EndTouch();
}

void SwipeMenu::FollowDrag() {
  const float dragged = scroll_pos = scrollbar->Position();
  for (int card = 0; card < node->ChildCount(); ++card) {
    // With five cards and a sensitivity of 0.75, the reach is 0.1875. From card 1 at 0.25, card 2
    // at 0.5 takes the focus once the scroll passes 0.3125, a quarter of the way there.
    if (card == focusIndex || std::abs(dragged - PositionOf(card)) >= Step() * sensitive) continue;
    card < focusIndex ? Left() : Right();
    break;
  }
  for (int card = 0; card < node->ChildCount(); ++card) {
    // Size follows distance: a card half a step away is drawn at 0.9, and one a full step away or
    // more at 0.8.
    ScaleCard(node->Child(card), glm::mix(1.f, kSideScale, Clamp01(std::abs(dragged - PositionOf(card)) / Step())));
  }
}

void SwipeMenu::EndTouch() {
  isTouch = false;
  // Positive when the finger moved left: from x 400 to 300 gives 100, which turns to the
  // right-hand card.
  const float swipe = beginTouchPosition.x - Input::Pointer().x;
  if (std::abs(swipe) <= kSwipe) return;
  // Turns only if the drag has not already done so, or one swipe would skip a card.
  if (focusIndex == beginFocusIndex) swipe > 0 ? Right() : Left();
  GameSoundController::PlayEffect("swipe");
}

void SwipeMenu::Settle() {
  // Rounds to the nearest card, so a drag let go between two cards snaps to the closer one. After
  // a turn scroll_pos lies on a card already and the focus stays.
  Focus(static_cast<int>(std::lround(scroll_pos / Step())));
  scrollbar->SetPosition(glm::mix(scrollbar->Position(), scroll_pos, kCatchUp));
  for (int card = 0; card < node->ChildCount(); ++card) {
    Node* child = node->Child(card);
    ScaleCard(child, glm::mix(child->LocalScale().x, card == focusIndex ? 1 : kSideScale, kCatchUp));
  }
  ShowArrows();
}

void SwipeMenu::ShowArrows() {
  leftArrow->SetActive(focusIndex > 0);
  rightArrow->SetActive(focusIndex < node->ChildCount() - 1);
}
