/*
 * Exercises the lobby's card carousel and its bottom bar with simulated drags and taps. The
 * carousel tests place a card, swipe or tap an arrow, let the movement settle, and ask which card
 * rests at full size in the middle. The account's tutorial step is shared state that decides
 * whether swipes work, so it is set before the cards are shown. The bar tests let the icon
 * animation finish before they compare heights, and check that choosing a button twice changes
 * nothing.
 */
#include "shell/parts/SwipeMenu.h"

#include "data/Account.h"
#include "engine/ScreenTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/hub/MainBottomButton.h"

namespace {

class Carousel : public ScreenTest {
 protected:
  void ShowCards(int count) {
    // Step 3 lets the cards be swiped, while step 2 holds them still. Set here each time because
    // the value outlives a single test.
    OV::Data::Account::tutorial_step = 3;
    Show(R"({ "template": "Carousel", "children": [ { "repeat": )" + std::to_string(count) +
         R"(, "name": "Card${i}", "size": [760, 900] } ] }, { "name": "Dim", "template": "Dim", "active": false })");
    menu = screen->At<SwipeMenu>("Content");
  }

  // The one that has come to rest in the middle, at full size.
  int CardInFocus() {
    Loop::Run(2);
    for (const Node* card : menu->node->Children()) {
      // Returns the card's place among its siblings, not the number in its name, so Card1 answers
      // 0 once Card0 is gone. Between cards the result is -1.
      if (std::abs(card->Position().x) < 1 && card->LocalScale().x > 0.99f) return card->SiblingIndex();
    }
    return -1;
  }

  Handle<SwipeMenu> menu;
};

// A swipe is measured in the pixels that the finger travels, whatever the size of the view.
TEST_F(Carousel, ASwipeTurnsOneCardHoweverFarItGoes) {
  ShowCards(5);
  ASSERT_NE(Canvas::PixelsPerUnit(), 1) << "a view whose pixels are canvas units tells them apart by nothing";
  // A swipe to the left, which is negative, goes to the next card. 40 pixels are too few and 60
  // are enough, but 400 still turn one card. The last two cases pull beyond the first and the last
  // card and stay there.
  const struct {
    int from;
    float swipe;  // pixels
    int to;
  } cases[] = {{2, -40, 2},  {2, -60, 3}, {2, 60, 1},  {2, -300, 3},
               {2, -400, 3}, {2, 450, 1}, {0, 300, 0}, {4, -300, 4}};
  for (const auto& [from, pixels, to] : cases) {
    // Drag takes canvas units. At 2 pixels to the unit, for example, a swipe of -60 pixels becomes
    // a drag of -30 units.
    const float swipe = pixels / Canvas::PixelsPerUnit();
    // The result must be the same whether the finger lifts in motion or rests for a frame first.
    for (const int restingFrames : {0, 1}) {
      menu->SetScrollPosAt(from);
      NextFrames(2);
      Drag({-swipe / 2, 200}, {swipe / 2, 200}, restingFrames);
      EXPECT_EQ(CardInFocus(), to) << from << " by " << pixels << " pixels";
    }
  }
}

TEST_F(Carousel, ArrowsShowOnlyWhereThereIsACard) {
  ShowCards(2);
  menu->SetScrollPosAt(0);
  EXPECT_FALSE(screen->Find("Left")->IsActive());
  Tap(PlaceOf("Right"));
  EXPECT_EQ(CardInFocus(), 1);
  EXPECT_FALSE(screen->Find("Right")->IsActive());
  // The focus was on index 1, which no longer exists, so the menu has to settle on the remaining
  // card and hide both arrows.
  screen->Find("Card0")->Destroy();
  EXPECT_EQ(CardInFocus(), 0);
  EXPECT_FALSE(screen->Find("Left")->IsActive() || screen->Find("Right")->IsActive());
}

TEST_F(Carousel, StandsStillUnderAPopupAndInTheTutorial) {
  ShowCards(3);
  menu->SetScrollPosAt(1);
  screen->Find("Dim")->SetActive(true);
  Drag({200, 200}, {-200, 200});
  EXPECT_EQ(CardInFocus(), 1);
  // The dim layer goes away first, so that only the tutorial step can hold the cards in the next
  // drag.
  screen->Find("Dim")->SetActive(false);
  OV::Data::Account::tutorial_step = 2;
  Drag({200, 200}, {-200, 200});
  EXPECT_EQ(CardInFocus(), 1);
}

class BottomBar : public ScreenTest {
 protected:
  void SetUp() override {
    Show(R"({ "name": "Bar", "ToggleGroup": {}, "Row": {}, "size": [432, 180], "children": [
               { "name": "Home", "template": "BottomButton", "on": true }, { "name": "Shop", "template": "BottomButton" } ] })");
  }
  float IconHeight(const std::string& button) {
    // Thirty frames let the icon finish moving; a height read earlier would lie somewhere between
    // resting and chosen.
    NextFrames(30);
    return screen->Find(button + "/Look/IconImage")->AnchoredPosition().y;
  }
};

TEST_F(BottomBar, AChosenButtonRisesOnceHoweverOftenItIsChosen) {
  const float resting = IconHeight("Shop"), chosen = IconHeight("Home");
  EXPECT_NEAR(chosen - resting, 30, 0.01);
  // If each call added its 30 units to the current height, the icon would end 90 too high.
  for (int again = 0; again < 3; ++again) screen->At<MainBottomButton>("Home")->AnimationSelect(true);
  EXPECT_NEAR(IconHeight("Home"), chosen, 0.01);

  // Only Shop is tapped; the toggle group has to switch Home off and bring its icon down.
  Tap(PlaceOf("Shop"));
  EXPECT_NEAR(IconHeight("Home"), resting, 0.01);
  EXPECT_NEAR(IconHeight("Shop"), chosen, 0.01);
  EXPECT_TRUE(screen->Find("Shop/Look/SelectTxt")->IsActive() && screen->Find("Home/Look/NormalTxt")->IsActive());
  EXPECT_FALSE(screen->Find("Shop/Look/NormalTxt")->IsActive() || screen->Find("Home/Look/SelectTxt")->IsActive());
}

TEST_F(BottomBar, ABadgeShowsOnlyACountAboveZero) {
  Image* badge = screen->Find("Shop/Alarm")->Get<Image>();
  Text* count = screen->Find("Shop/Alarm/Label")->Get<Text>();
  // A negative count is treated like zero: the badge is hidden and its label emptied, so the 3 or
  // 12 before it does not linger.
  const struct {
    int num;
    bool shown;
    const char* label;
  } cases[] = {{3, true, "3"}, {0, false, ""}, {12, true, "12"}, {-2, false, ""}};
  for (const auto& [num, shown, label] : cases) {
    MainBottomButton::SetAlarm(badge, count, num);
    EXPECT_EQ(badge->node->IsActive(), shown) << num;
    EXPECT_EQ(count->GetText(), label) << num;
  }
  MainBottomButton::SetAlarm(nullptr, nullptr, 5);  // a button without a badge
}

}  // namespace
