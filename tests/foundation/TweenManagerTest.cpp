/*
 * The manager's curves are checked against known values, and its tweens frame by frame. A frame
 * lasts an eighth of a second, which binary holds exactly, so most positions can be compared
 * without a tolerance. The manager belongs to the scene and the fixture fetches it along with
 * three nodes. `countEnd` counts the end handlers that ran.
 */
#include "foundation/TweenManager.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"

#include "support/SceneTest.h"

using enum TweenManager::EaseType;

namespace {

class TweenManagerTest : public SceneTest {
 protected:
  static void Frames(int count) { Loop::Run(count * 0.125f, 0.125f); }

  TweenManager* tweens = TweenManager::GetSharedInstance();
  Node *a = Node::Create("A"), *b = Node::Create("B"), *c = Node::Create("C");
  int ends = 0;
  const EventHandler countEnd = [this] { ++ends; };
};

TEST(Curves, GiveTheirKnownValues) {
  const struct {
    EaseType type;
    float at, value;
  } cases[] = {{Linear, 1.2f, 1},
               {EaseInQuad, 1.2f, 1.44f},
               {Spring, 0.5f, 1.05102f},
               {EaseInOutCubic, 0.75f, 0.9375f},
               {EaseOutQuart, 0.5f, 0.9375f},
               {EaseInOutQuint, 0.25f, 0.015625f},
               {EaseOutSine, 0.5f, 0.70711f},
               {EaseInExpo, 0, 1 / 1024.f},
               {EaseInOutExpo, 1, 1 - 1 / 2048.f},
               {EaseOutCirc, 0.4f, 0.8f},
               {EaseInOutBounce, 0.75f, 0.88281f},
               {EaseOutBounce2, 0.3636f, 0.8676f},
               {EaseOutBounce2, 0.3637f, 0.9668f},
               {EaseOutBounce2, 1, 0.99793f},
               {EaseOutBack, 0.58f, 1.1f},
               {EaseInOutBack, 0.25f, -0.09968f},
               {EaseOutElastic, 0.1f, 1.25f},
               {EaseInElastic, 0.9f, -0.25f},
               {EaseInOutElastic, 0.55f, 1.125f},
               {static_cast<EaseType>(34), 0.5f, 0}};
  // EaseInExpo gives 1 / 1024 at the start and not zero, so a tween on it begins slightly off its
  // start value. EaseOutBounce2 changes piece at 1 / 2.75, about 0.36364, and the two entries
  // around that point pin the jump between them.
  for (const auto& [type, at, value] : cases) {
    EXPECT_NEAR(TweenManager::GetEaseTypeValue(type, 0, 1, at), value, 1e-4f) << static_cast<int>(type);
  }
  // Angles take the short way and are not folded back: 350 to 10 passes 360, while 10 to 350
  // passes 0.
  EXPECT_EQ(TweenManager::clerp(350, 10, 0.5f), 360);
  EXPECT_EQ(TweenManager::clerp(10, 350, 0.5f), 0);
}

TEST_F(TweenManagerTest, StartsFromTheCallsValueAndEndsAFrameAfterItsTime) {
  tweens->PositionEaseDelay(a, Linear, {8, 0, 0}, 0.5f, 0.25f, true, false, countEnd);
  a->SetLocalPosition({-1, 0, 0});
  // The delay takes two frames and leaves the -1 alone. The third writes 0, the position at the
  // time of the call, and each later one adds 8 * 0.125 / 0.5 = 2.
  for (const float x : {-1, -1, 0, 2, 4, 6, 8}) {
    EXPECT_EQ(ends, 0);
    Frames(1);
    EXPECT_EQ(a->LocalPosition().x, x);
  }
  Frames(2);
  EXPECT_EQ(ends, 1);
}

TEST_F(TweenManagerTest, HandlerChainsInTheSameFrameAndMayStopItsOwnTween) {
  // With no duration the handler runs in the first frame. It removes the tween that is calling it
  // and starts another, which writes its start value of 5 within the same frame.
  tweens->ScaleEase(a, Linear, Vec3(2), 0, [this] {
    tweens->RemoveEaseStop(a);
    tweens->ScaleEase(a, Linear, Vec3(5), Vec3(6), 1);
  });
  Frames(1);
  EXPECT_EQ(a->LocalScale().x, 5);
}

TEST_F(TweenManagerTest, DestroyedTargetHoldsUpThoseBehindItForOneFrame) {
  for (Node* node : {a, b, c}) tweens->PositionEase(node, Linear, {8, 0, 0}, 1, false, false, countEnd);
  b->Destroy();
  Frames(3);
  // The first frame writes the start and each later one adds 1, so a is at 2. The tween behind the
  // destroyed b missed one frame.
  EXPECT_EQ(a->Position().x, 2);
  EXPECT_EQ(c->Position().x, 1);
  Frames(10);
  // The tween of the destroyed node ends without calling its handler.
  EXPECT_EQ(ends, 2);
}

TEST_F(TweenManagerTest, StopsTakeOnlyWhatTheyName) {
  tweens->ScaleEase(a, Linear, Vec3(2), 0.5f);
  tweens->PositionEase(a, Linear, Vec3(9), 0.5f, true, false, countEnd);
  tweens->PositionXYZEase(a, Linear, TweenManager::TweenType::PositionY, 0, 3, 0.5f, true);
  tweens->RotationEaseDelay(b, Linear, FromEuler({0, 90, 0}), 0, 0.25f, true, countEnd);
  // This takes the tween of the whole position, with its handler. The one on the y axis and the
  // scale run to their ends.
  tweens->PositionEaseStop(a);
  tweens->RotationEaseStop(c);
  Frames(8);
  EXPECT_EQ(a->LocalPosition(), Vec3(0, 3, 0));
  EXPECT_EQ(a->LocalScale().x, 2);
  EXPECT_EQ(ends, 0);
}

TEST_F(TweenManagerTest, RotationTakesTheShortWayRound) {
  a->SetLocalEuler({0, 350, 0});
  tweens->RotationEase(a, Linear, FromEuler({0, 30, 0}), 0.25f, true);
  Frames(2);
  // Halfway from 350 to 30 by the short way is 370, which reads as 10.
  EXPECT_NEAR(a->LocalEuler().y, 10, 0.01f);
}

TEST_F(TweenManagerTest, NextSceneHasAnEmptyEngineAndDropsTheOldHandlers) {
  tweens->ScaleEase(a, Linear, Vec3(2), 1, countEnd);
  tweens->TimeScaleEase(Linear, 1, 1, 1);
  Assets::Provide("scenes/TweenNext.json", R"({"children": []})");
  Scenes::LoadNow("TweenNext");
  // Fetched anew, because `tweens` belongs to the scene that has just gone.
  TweenManager* next = TweenManager::GetSharedInstance();
  EXPECT_FALSE(next->IsTargetObject(nullptr));  // the old list held one without a target, and one whose target is gone
  // Ten frames are 1.25 s, longer than both old tweens would have needed.
  Frames(10);
  EXPECT_EQ(ends, 0);
}

}  // namespace
