/*
 * Drives message popups and toasts through simulated time and taps, and checks when they close,
 * run their actions and accept input. A popup runs its action after its close ends, so the tests
 * press, let the loop run part of the close, interfere, and then read the list of actions that
 * ran. PopUpController holds a shared record of the open popup, which a late close must not clear
 * for its successor. The toast tests sample scale, alpha and position at chosen moments, and play
 * two rounds to show that nothing is left over from the first.
 */
#include "engine/ScreenTest.h"
#include "shell/popup/MessagePopup.h"
#include "shell/popup/PopUpController.h"
#include "shell/popup/ToastUI.h"

namespace {

// Two popups from one template share a screen, so that one can open while the other is still
// closing.
class Popups : public ScreenTest {
 protected:
  void SetUp() override {
    Show(R"({ "name": "First", "template": "MessagePopup" }, { "name": "Second", "template": "MessagePopup" })");
    first = screen->At<MessagePopup>("First");
    second = screen->At<MessagePopup>("Second");
  }

  // The returned action writes into the fixture, so the order of entries in the list is the order
  // in which the popups ran their actions.
  Action Note(std::string what) {
    return [this, what] { done.push_back(what); };
  }

  Handle<MessagePopup> first, second;
  std::vector<std::string> done;
};

TEST_F(Popups, OnlyTheFirstPressCountsAndItsActionFollowsTheClose) {
  first->Open("?", MessagePopup::kOkCancel, Note("ok"), Note("cancel"));
  // Half a second lets the popup finish growing in; a tap before that is ignored.
  Loop::Run(0.5f);
  Tap(PlaceOf("First/Pair/Ok"));
  // Direct calls go past the input handling, so the popup itself has to ignore a second OK and a
  // late Cancel.
  first->OnOkRelease();
  first->OnCancelRelease();
  EXPECT_THAT(done, testing::IsEmpty());
  Loop::Run(1);
  EXPECT_THAT(done, testing::ElementsAre("ok"));
  EXPECT_FALSE(first->IsActive());
  EXPECT_FALSE(PopUpController::curOpenPopup);
}

TEST_F(Popups, ClosingOneKeepsTheRecordOfAnotherOpenedSince) {
  first->Open("1", MessagePopup::kOk);
  // The close has begun but not ended when the second popup opens. When it does end, the record
  // already names the second and must stay.
  first->OnOkRelease();
  second->Open("2", MessagePopup::kOk);
  Loop::Run(1);
  EXPECT_EQ(PopUpController::curOpenPopup.Get(), PopUpController::Of(second).Get());
}

TEST_F(Popups, AMessageThatComesInMidCloseStaysAndLosesNoAction) {
  first->Open("1", MessagePopup::kOk, Note("first"));
  first->OnOkRelease();
  // The new message lands 0.15 s into the close, after OK was pressed but before its action has
  // run.
  Loop::Run(0.15f);
  first->Open("2", MessagePopup::kOk, Note("second"));
  Loop::Run(1);
  // This tap finds its button only if the second message kept the popup open; a close that ran on
  // would have hidden it.
  Tap(PlaceOf("First/Single/Ok"));
  Loop::Run(1);
  EXPECT_THAT(done, testing::ElementsAre("first", "second"));
}

// What the player confirmed with OK is owed to them however the close is cut short: its page hidden, its screen
// destroyed, or an instant close. The popup ends up closed, and shows no half-shrunk frame when its page comes back.
TEST_F(Popups, AConfirmedActionSurvivesACloseThatIsCutShort) {
  struct Way {
    const char* name;
    std::function<void(Node& page, PopUpController& popup)> cut;
  };
  const Way ways[] = {
      {"its page hidden", [](Node& page, PopUpController&) { page.SetActive(false); }},
      {"an instant close", [](Node&, PopUpController& popup) { popup.ClosePopupImmediatly(); }},
      {"its screen destroyed", [](Node& page, PopUpController&) { page.Destroy(); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    if (!screen) SetUp();
    done.clear();
    screen->SetActive(true);
    first->Open("?", MessagePopup::kOk, Note("ok"));
    Loop::Run(1);
    first->OnOkRelease();
    Loop::Run(0.1f);
    way.cut(*screen, *PopUpController::Of(first));
    Loop::Run(0.1f);
    EXPECT_THAT(done, testing::ElementsAre("ok"));
    // A destroyed screen leaves no popup to look at; the action has been checked already.
    if (!screen) continue;
    screen->SetActive(true);
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(PopUpController::Of(first)->IsClosing());
    // Another second gives a close that resumed with the page time to run the action twice.
    Loop::Run(1);
    EXPECT_THAT(done, testing::ElementsAre("ok"));
  }
}

// The lobby opens offers on its own as the player comes back, where the finger may already be on its way.
TEST_F(Popups, TakeNoTapMeantForWhatWasBeneath) {
  first->Open("?", MessagePopup::kOk, Note("ok"));
  Loop::Run(1);
  // Measured at full size and kept, because the press below comes while the popup is closed.
  const Vec2 ok = PlaceOf("First/Single/Ok");
  PopUpController::Of(first)->ClosePopupImmediatly();

  // Press and release hit the same spot, but the popup opened in between, so the pair must not
  // count as a click.
  Press(ok);
  first->Open("?", MessagePopup::kOk, Note("ok"));
  Loop::Run(1);
  Release(ok);
  EXPECT_THAT(done, testing::IsEmpty()) << "a press from before it opened";

  PopUpController::Of(first)->ClosePopupImmediatly();
  first->Open("?", MessagePopup::kOk, Note("ok"));
  // The taps fall 0.1 s and 0.2 s after opening, both while the popup is still growing.
  for (const float wait : {0.1f, 0.1f}) {
    Loop::Run(wait);
    Tap(PlaceOf("First/Single/Ok"));
  }
  Loop::Run(1);
  EXPECT_THAT(done, testing::IsEmpty()) << "taps as it grew in";
  EXPECT_TRUE(first->IsActive());

  // The same button now answers, so the ignored taps have not used up its one press.
  Tap(ok);
  Loop::Run(1);
  EXPECT_THAT(done, testing::ElementsAre("ok"));
}

// A quick player answers a popup the moment it looks ready; a tap then that did nothing would feel like a dead screen.
TEST_F(Popups, AnswerTheFirstTapOnceTheyStandStill) {
  first->Open("?", MessagePopup::kOk, Note("ok"));
  Node* popup = PopUpController::Of(first)->node;
  // Ends the wait after 60 frames if the scale never becomes exactly 1; the assertion below then
  // reports it.
  int frames = 0;
  while (popup->LocalScale() != Vec3(1) && frames++ < 60) NextFrames();
  ASSERT_EQ(popup->LocalScale(), Vec3(1)) << "it never stood still";
  Tap(PlaceOf("First/Single/Ok"));
  Loop::Run(1);
  EXPECT_THAT(done, testing::ElementsAre("ok"));
}

using Toasts = ScreenTest;

TEST_F(Toasts, StayThenFadeAndStartAfreshEachTime) {
  Show(R"({ "name": "Toast", "active": false, "ToastUI": { "m_DelayValue": 1, "isup": true } })");
  const auto toast = screen->At<ToastUI>("Toast");
  for (int round = 0; round < 2; ++round) {
    toast->ShowToast();
    EXPECT_EQ(toast->node->LocalScale().x, 0);
    // With a delay of 1 s, the toast is still opaque at 0.95 s, half faded at 2.5 s and switched
    // off by 4.1 s.
    Loop::Run(0.95f);
    EXPECT_EQ(toast->m_canvasGroup->alpha, 1);
    Loop::Run(1.55f);
    EXPECT_NEAR(toast->m_canvasGroup->alpha, 0.5f, 0.02f);
    Loop::Run(1.6f);
    EXPECT_FALSE(toast->IsActive());
    // Both rounds must end at the same height, so the second does not start from where the first
    // stopped.
    EXPECT_NEAR(PlaceOf("Toast").y, 100, 1);
  }
}

TEST_F(Toasts, SlideInAndOutTheSameWayEachTime) {
  Show(R"({ "name": "Toast", "active": false, "position": [40, 0],
            "SideToastUI": { "direction": "RightToLeft", "m_ftime": 0.5, "m_DelayValue": 1 } })");
  for (int round = 0; round < 2; ++round) {
    screen->Find("Toast")->SetActive(true);
    // It starts 2000 units to the right of its resting x of 40 and leaves 2000 to the left, at
    // -1960. The second round must begin at 2040 again.
    EXPECT_NEAR(PlaceOf("Toast").x, 2040, 1);
    // At 1 s the 0.5 s slide is over and the 1 s stay is not; by 2.2 s it has slid out.
    Loop::Run(1);
    EXPECT_NEAR(PlaceOf("Toast").x, 40, 1);
    Loop::Run(1.2f);
    EXPECT_NEAR(PlaceOf("Toast").x, -1960, 1);
    EXPECT_FALSE(screen->Find("Toast")->IsActive());
  }
}

}  // namespace
