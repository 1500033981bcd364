/*
 * Tweens are played on one node by a clock stepped by hand, and the tests read the node's values
 * at chosen moments. Note makes a callback that adds a letter to `notes`, so a single string shows
 * which callbacks ran and in what order. The cases cover start values, sequences, loops, kills,
 * vanished targets and early completion.
 */
#include "engine/animation/Tween.h"

#include "engine/ui/Image.h"
#include "support/SceneTest.h"

namespace {

class TweenTest : public SceneTest {
 protected:
  static void Pass(float seconds) { Loop::Run(seconds, 1.f / 64); }  // exact in binary
  float X() const { return node->LocalPosition().x; }
  Action Note(char letter) {
    return [this, letter] { notes += letter; };
  }

  Node* node = Node::Create("Icon");
  std::string notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOut) {
  const Tween tween = Tween::LocalMoveX(node, 100, 1).Relative().Delay(1).OnComplete(Note('a'));
  Pass(0.5f);
  node->SetLocalPosition({10, 7, 0});
  Pass(1);
  // The move began at 1 s from x = 10, the place set during the delay, and is now halfway. Easing
  // out has covered 1 - 0.5 * 0.5 = 0.75 of the 100, which gives 85.
  EXPECT_FLOAT_EQ(X(), 85);
  Pass(2);
  EXPECT_EQ(node->LocalPosition(), Vec3(110, 7, 0));
  EXPECT_EQ(notes, "a");
  EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, SequenceKeepsItsOrderWhetherPlayedOrCompleted) {
  for (const bool played : {true, false}) {
    // The joined scale lasts 2 s, so the wait runs from 2 to 2.1 and the second move to 2.8. That
    // puts b at 1, c at 2, d at 2.05 and e at 2.8, although d is added after e.
    const Tween sequence = Tween::Sequence(node)
                               .Call(Note('a'))
                               .Append(Tween::LocalMoveX(node, 5, 1).OnComplete(Note('b')))
                               .Join(Tween::Scale(node, 2, 2).OnComplete(Note('c')))
                               .Wait(0.1f)
                               .Append(Tween::LocalMoveX(node, 1, 0.7f).Relative())
                               .Call(Note('e'))
                               .CallAt(2.05f, Note('d'))
                               .OnComplete(Note('f'));
    played ? Pass(4) : sequence.Complete();
    // The exchange empties the notes for the second round, which starts at x = 6 and ends there
    // too, by way of 5 and the relative 1.
    EXPECT_EQ(std::exchange(notes, {}), "abcdef");
    EXPECT_EQ(X(), 6);
  }
}

TEST_F(TweenTest, LoopsStartOverOrTurnBackWithoutDrifting) {
  Tween::Sequence(node)
      .Wait(0.5f)
      .Append(Tween::Scale(node, 1, 0.25f).Relative())
      .Append(Tween::Scale(node, 1, 0.25f).Relative())
      .Call(Note('a'))
      .Loop();
  Tween::LocalMoveX(node, 8, 1).Eased(Ease::Linear).Yoyo();
  Tween::Spin(node, {0, 0, -360}, 1).Eased(Ease::Linear).Loop();
  Pass(5.25f);
  // Five rounds of 1 s are over and the sixth is in its wait, so the scale is back at 1. Rounds
  // that built on each other would have reached 11.
  EXPECT_EQ(node->LocalScale().x, 1);
  EXPECT_EQ(notes, "aaaaa");
  // The sixth leg runs back from 8 and is a quarter done: 8 - 2 = 6.
  EXPECT_FLOAT_EQ(X(), 6);
  EXPECT_NEAR(node->LocalEuler().z, 270, 0.01f);
  Pass(0.5f);
  // At 5.75 s the first relative step of the round has ended and the second is about to begin.
  EXPECT_EQ(node->LocalScale().x, 2);
}

TEST_F(TweenTest, KilledTweensStopAtOnceWithoutTheirCalls) {
  const Action kills[] = {[] { Tween::KillId("Open"); }, [this] { Tween::KillOn(node); }, Tween::KillAll};
  for (const Action& kill : kills) {
    // Each kill is called from inside the sequence that it ends, so the engine has to bear losing
    // a sequence while running it. This one has no owner: KillOn finds it through the scale that
    // it holds.
    Tween::Sequence(nullptr)
        .Append(Tween::Scale(node, 2, 1))
        .Call(kill)
        .Call(Note('x'))
        .OnComplete(Note('y'))
        .Id("Open");
    Pass(2);
  }
  EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetOrOwner) {
  Node* page = Node::Create("Page");
  Tween::Scale(node, 2, 1).OnComplete(Note('x'));
  Tween::Sequence(node).Wait(1).Call(Note('y'));
  Tween::Sequence(nullptr).Append(Tween::Fade(node, 0, 1)).Call(Note('z'));
  // The owner is alive, so this sequence goes on past its dead target and calls at 1 s.
  Tween::Sequence(page).Append(Tween::Scale(node, 2, 1)).Call(Note('a'));
  // A loop ends once the target of its one tween is gone, even though its owner lives on.
  const Tween endless = Tween::Sequence(page).Append(Tween::Scale(node, 2, 1)).Loop();
  Tween::Scale(Handle<Node>(), 2, 1);
  node->Destroy(0.5f);
  Pass(2);
  EXPECT_EQ(notes, "a");
  EXPECT_FALSE(endless.IsPlaying());
}

TEST_F(TweenTest, CompletingAPunchOrJumpLeavesTheRestingValues) {
  Image* image = node->Add<Image>();
  Tween::PunchScale(image, 0.3f, 0.5f);
  Tween::Jump(node, {10, 0, 0}, 50, 1, 0.25f).OnComplete(Note('a'));
  Tween::Fade(image, 0.25f, 1).Loop();
  Pass(0.125f);
  EXPECT_GT(node->LocalScale().x, 1.05f);
  // Halfway through its 0.25 s the single jump is at its top, 50 up and 5 along.
  EXPECT_EQ(node->Position(), Vec3(5, 50, 0));
  // This reaches tweens on the node's image as well, and ends the endless fade at its final value.
  Tween::CompleteOn(node);
  Pass(0.125f);
  EXPECT_EQ(node->LocalScale(), Vec3(1));
  EXPECT_EQ(node->Position(), Vec3(10, 0, 0));
  EXPECT_EQ(image->color.a, 0.25f);
  EXPECT_EQ(notes, "a");
}

}  // namespace
