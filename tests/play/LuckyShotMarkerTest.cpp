#include "engine/render/Mesh.h"
#include "play/course/LuckyShotTrackItem.h"
#include "support/SceneTest.h"

namespace {

struct LuckyShotMarker : SceneTest {
  Node* target = Make(R"({ "template": "TargetRings" })");
  Node* ring = target->Find("Rings/Ring2");
  Mesh& mesh = *ring->Get<Mesh>();
  LuckyShotTrackItem& marker = *ring->Get<LuckyShotTrackItem>();
  Node* highlight = ring->Child(0);
  const Color own = mesh.tint;
};

TEST_F(LuckyShotMarker, BlinksTwentyTimesInTwoSecondsAndEndsAsItWas) {
  ASSERT_NE(own, Color{}) << "the blink needs a ring that is not white";
  marker.BlinkAction();
  int changes = 0;
  Color last = own;
  for (int frame = 0; frame < 150; ++frame) {
    if (frame < 110) EXPECT_TRUE(highlight->IsActive()) << frame;
    if (mesh.tint != last) ++changes;
    last = mesh.tint;
    NextFrames();
  }
  EXPECT_EQ(changes, LuckyShotTrackItem::kChanges);
  EXPECT_EQ(mesh.tint, own);
  EXPECT_FALSE(highlight->IsActive());
}

TEST_F(LuckyShotMarker, AHiddenTargetForgetsItsBlinkAndCanBlinkAgain) {
  marker.BlinkAction();
  NextFrames(3);
  EXPECT_EQ(mesh.tint, Color{});
  target->SetActive(false);
  target->SetActive(true);
  EXPECT_EQ(mesh.tint, own);
  EXPECT_FALSE(highlight->IsActive());
  marker.BlinkAction();
  NextFrames();
  EXPECT_TRUE(highlight->IsActive());
}

}  // namespace
