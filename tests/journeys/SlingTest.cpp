// One shot, from the first touch to its end.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/render/WorldLine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Line.h"
#include "foundation/effects/BillboardUI.h"
#include "harness/MatchPlayer.h"
#include "net/match/PVPManager.h"
#include "play/director/AIPlayController.h"
#include "play/director/GameManager.h"
#include "play/director/Stage.h"
#include "play/shot/AccuracyController.h"
#include "play/shot/Ball.h"
#include "play/shot/BasePlayer.h"
#include "play/shot/CameraController.h"
#include "play/shot/PredictionManager.h"
#include "play/shot/SlingShotInput.h"
#include "play/ui/UIManager.h"
#include "play/ui/WorldMarker.h"

namespace {

class Sling : public testing::Test {
 protected:
  void SetUp() override {
    game.SignUp("Newcomer");  // the tutorial has no wind and no clock
    game.BootInto("GameScene");
    player.WaitForTurn();
  }

  static GameManager& Match() { return MatchPlayer::Director(); }
  static BasePlayer& Golfer() { return *Match()._player; }
  static Vec2 Centre() { return Vec2(UIManager::Instance->_slingShotBoard->Position()); }

  void Launch(AIDataValue shot) {
    player.Pull(shot);
    player.LetGo();
    player.StopNeedle();
    game.WaitUntil([] { return Golfer().IsShot; }, "the launch");
  }

  Game game;
  MatchPlayer player{game};
};

TEST_F(Sling, OnlyAPullFromTheCentreDownAndLeftOpensTheGauge) {
  const struct {
    Vec2 from, to;
    bool opens;
  } cases[] = {{{0, 134}, {-200, -200}, false},
               {{0, 0}, {-96, -96}, false},
               {{0, 0}, {20, -300}, false},
               {{0, 0}, {-300, 20}, false},
               {{0, 126}, {-102, -102}, true}};
  for (const auto& [from, to, opens] : cases) {
    game.Drag(Centre() + from, Centre() + to);
    game.Wait(0.5f);
    EXPECT_EQ(AccuracyController::instance->isShow, opens) << to.x << ", " << to.y;
  }
}

TEST_F(Sling, TheBallFliesAlongThePreviewWhateverIsTouchedBeforeTheGauge) {
  player.Pull({.angle = 310, .power = 2000});
  const std::vector<Vec3> preview = PredictionManager::instance()->Points();
  ASSERT_GT(preview.size(), 20u);
  game.Release();
  game.Press(Centre());
  game.Release();
  game.WaitUntil([] { return AccuracyController::instance->isShow; }, "the gauge");
  player.StopNeedle();
  ASSERT_EQ(AccuracyController::instance->CurrentZone, AccuracyController::AccZone::Perfect);

  std::vector<Vec3> flight;
  game.WaitUntil([&] { return flight.emplace_back(Match()._playerBall->node->Position()).z > preview.back().z; },
                 "the ball to pass the preview's end");
  for (const Vec3& point : preview) {
    const auto away = [&point](const Vec3& place) { return glm::distance(place, point); };
    EXPECT_LT(away(std::ranges::min(flight, {}, away)), 0.6f);
  }
}

TEST_F(Sling, ASuperShotEndsOnceWhenItsLastBallStops) {
  Golfer().IsSuperBall = true;
  Golfer().SuperBallCount = 3;
  Launch({.angle = 273, .power = 1500});
  game.Wait(1);
  const std::vector<Handle<Ball>> extras = Golfer().SuperballList;
  ASSERT_EQ(extras.size(), 3u);
  player.WaitForRest();
  game.Step();
  for (const Handle<Ball>& extra : extras) EXPECT_FALSE(extra);
  EXPECT_EQ(Golfer().ShotCount, 1);
  EXPECT_FALSE(Golfer().IsSuperBall);

  // The golfer's own ball falls short; an extra one that drops counts for it.
  Golfer().IsSuperBall = true;
  Golfer().SuperBallCount = 2;
  Launch({.angle = 273, .power = 1500});
  game.Wait(0.3f);
  Ball& lucky = *Golfer().SuperballList.at(0);
  lucky.rigidBody->Halt();
  lucky.node->SetPosition(Match()._Stage->playerZones->node->Find("Cup")->Position() + kUp * 4.f);
  game.WaitUntil([] { return Golfer().IsBallClear; }, "the extra ball to drop");
  EXPECT_TRUE(Golfer().SuperballList.empty());
  EXPECT_TRUE(Match().isPlayerFinish);
}

TEST_F(Sling, AShotThatComesToRestDuringAPauseEndsAfterIt) {
  Launch({.angle = 272, .power = 1400});
  const Ball& ball = *Match()._playerBall;
  game.WaitUntil([&] { return ball.node->Position().y > 5; }, "the ball to rise");
  game.WaitUntil([&] { return ball.node->Position().y < 1.1f && ball.RigidbodyMag() < 0.5f; }, "the ball to settle");
  Match()._GameStats = GameManager::GameState::Pause;
  game.Wait(3);
  ASSERT_TRUE(Golfer().IsShot);
  Match()._GameStats = GameManager::GameState::Play;
  game.WaitUntil(MatchPlayer::CanShoot, "the next stroke", 3);
}

// A newcomer has to see that the sling holds more than the pad shows.
TEST_F(Sling, APullThatCouldShootCallsOutItsPowerUpToTheTop) {
  const struct {
    Vec2 to;
    const char* shown;  // nothing when it is hidden
  } cases[] = {{{-100, -100}, "POWER 1"}, {{-226, -226}, "POWER 3"}, {{-240, -240}, "POWER 4"},
               {{-500, -500}, "POWER 6"}, {{200, -300}, nullptr},    {{-60, -60}, nullptr}};
  for (const auto& [to, shown] : cases) {
    game.Press(Centre());
    game.MoveTo(Centre() + to);
    game.Wait(0.3f);
    EXPECT_EQ(game.Sees("Sling/PowerLevel"), shown != nullptr) << to.x << ", " << to.y;
    if (shown) EXPECT_EQ(game.TextOf("Sling/PowerLevel"), shown);
    game.MoveTo(Centre() + Vec2(60, 60));  // a release there does not shoot
    game.Release();
    game.Wait(0.1f);
    EXPECT_FALSE(game.Sees("Sling/PowerLevel"));
  }
}

// The tutorial's hand is drawn down its pull to power 4 with the band behind it, over and over, until the player pulls.
TEST_F(Sling, TheTutorialsHandIsLedDownItsPullAndStartsOver) {
  const Node* hand = game.WaitFor("HandGuide/Finger");
  const Line& band = *game.Find("HandGuide/Band")->Get<Line>();
  const auto at = [&](float xy) {
    return hand->AnchoredPosition() == Vec2(xy) && !band.points.empty() && band.points.back() == Vec2(xy);
  };
  const auto halfway = [&] { return hand->AnchoredPosition().x < -60 && hand->AnchoredPosition().x > -200; };
  game.WaitUntil([&] { return halfway() && at(hand->AnchoredPosition().x); }, "the hand halfway down", 3);
  game.WaitUntil([&] { return at(-232); }, "the hand at power 4", 2);
  game.WaitUntil([&] { return band.points.empty(); }, "the band to start over", 2);
  game.WaitUntil(halfway, "the next pull", 2);
  game.Press(Centre());
  game.MoveTo(Centre() + Vec2(-100, -100));
  EXPECT_FALSE(game.Sees("HandGuide"));
  game.MoveTo(Centre() + Vec2(60, 60));  // a release there does not shoot
  game.Release();
}

// A pull that cannot shoot says why, lights the quarter where one can, and its release sounds a soft "no"; a tap on
// the pad after that starts afresh.
TEST_F(Sling, APullThatCannotShootShowsWhereToPull) {
  player.Miss();  // before the first stroke, the tutorial's hand shows the way instead
  std::vector<std::string> played;
  Audio::EffectPlayed().Connect([&played](const std::string& key, float) { played.push_back(key); });
  const struct {
    Vec2 to;
    const char* whileHeld;  // the hint; nothing when none is shown
    const char* afterRelease;
  } cases[] = {{{200, -300}, "Pull down and to the left!", "Pull down and to the left!"},
               {{-300, 60}, "Pull down and to the left!", "Pull down and to the left!"},
               {{-60, -60}, nullptr, "Pull further back!"},
               {{10, -10}, nullptr, "Pull further back!"}};
  for (const auto& [to, whileHeld, afterRelease] : cases) {
    played.clear();
    game.Press(Centre());
    game.MoveTo(Centre() + to);
    game.Wait(0.3f);
    EXPECT_EQ(game.Sees("Sling/ReadyZone"), whileHeld != nullptr) << to.x << ", " << to.y;
    EXPECT_EQ(game.Sees("Sling/PullHint"), whileHeld != nullptr) << to.x << ", " << to.y;
    if (whileHeld) EXPECT_EQ(game.TextOf("Sling/PullHint"), whileHeld);
    game.Release();
    game.Wait(0.3f);
    EXPECT_TRUE(game.Sees("Sling/ReadyZone"));
    EXPECT_EQ(game.TextOf("Sling/PullHint"), afterRelease) << to.x << ", " << to.y;
    EXPECT_EQ(std::ranges::count(played, "sling_no"), 1) << to.x << ", " << to.y;
    EXPECT_FALSE(AccuracyController::instance->isShow);
    game.Wait(3);
    EXPECT_FALSE(game.Sees("Sling/ReadyZone"));
    EXPECT_FALSE(game.Sees("Sling/PullHint"));
  }

  // A pull that shoots hides the hint at once and makes no such sound.
  game.Drag(Centre(), Centre() + Vec2(300, -300));
  game.Wait(0.2f);
  played.clear();
  player.Pull({.angle = 310, .power = 2000});
  EXPECT_FALSE(game.Sees("Sling/PullHint"));
  player.LetGo();
  EXPECT_EQ(std::ranges::count(played, "sling_no"), 0);
  Audio::EffectPlayed().Clear();
}

// A ball lost in the water hands the view back to the golfer as soon as the next stroke may be played, also when
// "Next ball" ends it on its way down.
TEST_F(Sling, TheViewReturnsToTheGolferOnceABallIsLostInTheWater) {
  const CameraController& camera = *CameraController::Instance;
  const auto behindTheGolfer = [&camera] {
    return glm::distance(camera.node->Position(), Golfer().node->Position() + camera._originPos) < 1;
  };
  for (const bool tapsNextBall : {false, true}) {
    Launch({.angle = 355, .power = 1400});  // short of the bowl
    game.WaitUntil([] { return Match()._playerBall->node->Position().y < -30; }, "the ball to sink");
    if (tapsNextBall) game.Tap("Replay");
    game.WaitUntil(MatchPlayer::CanShoot, "the next stroke", 3);
    EXPECT_FALSE(camera.IsFollow);
    game.WaitUntil(behindTheGolfer, "the view behind the golfer", 0.7f);
  }
}

// Seen from the front, the rival's thinking would float over the cheering player's head, so it waits for the view to
// turn away.
TEST_F(Sling, TheCheerKeepsTheRivalsThinkingOutOfView) {
  const Node& marker = *AIPlayController::Instance->_aiThinkObject;
  player.HoleOut();
  game.Wait(2);  // into the cheer
  AIPlayController::Instance->ShowAIThinkObject(true);
  EXPECT_FALSE(marker.IsActiveInScene());
  game.WaitUntil([] { return UIManager::Instance->playerStageEnd; }, "the view to turn to the rival");
  AIPlayController::Instance->ShowAIThinkObject(true);
  EXPECT_TRUE(marker.IsActiveInScene());
}

// The tutorial's rival names no picture of its own.
TEST_F(Sling, TheTagsNameBothSidesAndTheRivalWearsItsOwnFace) {
  EXPECT_EQ(game.TextOf("PlayerTag"), "Player1");  // the deck's golfer on the first hole; the board names the player
  EXPECT_EQ(game.TextOf("RivalTag"), PVPManager::Instance()->rivalData.nick);
  const auto portrait = [&](const char* board) { return game.Find(board)->Get<Image>()->sprite.Name(); };
  EXPECT_NE(portrait("RivalBoard/Portrait"), portrait("PlayerBoard/Portrait"));
  EXPECT_EQ(portrait("RivalBoard/Portrait"),
            Format("UI_NEW/thum/thum_cha_{0:D2}", PVPManager::Instance()->rivalData.characterId.at(0)));
}

// After three strokes a release that does not shoot offers the skip, which leaves the hole as a finished one does:
// through the board to the next hole, within the match.
TEST_F(Sling, TheTutorialsSkipMovesOnThroughTheBoard) {
  for (int i = 0; i < 3; ++i) player.Miss();
  game.Drag(Centre(), Centre() + Vec2(-40, -40));
  UIManager::Instance->ShowHandGuide(true);  // as using a skill does in the tutorial
  game.Tap("SkipHole");
  game.Wait(0.2f);
  EXPECT_FALSE(game.Sees("HandGuide"));
  EXPECT_FALSE(game.Sees("GaugeGuide"));
  EXPECT_FALSE(game.Sees("Sling/PullHint"));
  game.WaitFor("Standings");
  game.WaitUntil([] { return Match().CurrentRoundIndex == 1; }, "the next hole");
  EXPECT_EQ(Scenes::Current(), "GameScene");
  EXPECT_EQ(Match().playerTotalShotCount, 3);
  EXPECT_FALSE(game.Sees("SkipHole"));
  // The next hole opens on the match's total, and says so.
  EXPECT_EQ(game.TextOf("PlayerBoard/Strokes/Caption"), "TOTAL");
  EXPECT_EQ(game.TextOf("PlayerBoard/Strokes/Score"), "3");
}

// A skip that comes between the next hole's "GO" and its start leaves that hole too: nothing can be played while the
// one after it loads, and that one opens as any hole does.
TEST_F(Sling, AHoleSkippedAsItOpensIsNotPlayedOnWhileTheNextLoads) {
  for (int i = 0; i < 3; ++i) player.Miss();
  game.Drag(Centre(), Centre() + Vec2(-40, -40));
  game.Tap("SkipHole");
  game.WaitUntil([] { return Match().CurrentRoundIndex == 1 && Match()._GameStats == GameManager::GameState::Play; },
                 "the next hole's GO");
  Match().TutorialSkip();
  for (int frame = 0; frame < 60; ++frame) {
    game.Wait(1.f / 30);
    ASSERT_FALSE(MatchPlayer::CanShoot()) << "a left hole started at frame " << frame;
  }
  EXPECT_EQ(Match()._GameStats, GameManager::GameState::ZoneLoading);
  game.WaitUntil([] { return Match().CurrentRoundIndex == 2; }, "the hole after");
  player.WaitForTurn();
}

// A skip while the rival still lines up its stroke leaves the hole for both: that stroke is never struck, so the next
// hole opens on the rival's strokes as they stood at the skip.
TEST_F(Sling, ASkipLeavesTheRivalsComingStrokeUnstruck) {
  for (int i = 0; i < 3; ++i) player.Miss();
  game.Drag(Centre(), Centre() + Vec2(-40, -40));
  const auto isLiningUp = [] { return AIPlayController::Instance->IsPreparingShot(); };
  game.WaitUntil([&] { return !isLiningUp(); }, "the rival's stroke before");
  game.WaitUntil(isLiningUp, "the rival to line up its next");
  game.Tap("SkipHole");
  const int strokes = Match()._rivalplayer->ShotCount;
  game.WaitUntil([] { return Match().CurrentRoundIndex == 1; }, "the next hole");
  EXPECT_EQ(Match().rivalTotalShotCount, strokes);
}

// "Next ball" taken while the golfer still follows through brings the ball back, and the sling stays ready for it.
TEST_F(Sling, TheBallCalledBackDuringTheFollowThroughCanBePlayedAgain) {
  Launch(MatchPlayer::PlannedShot());
  Match().GameReplay();
  EXPECT_FALSE(Golfer().IsShot);
  game.WaitUntil(MatchPlayer::CanShoot, "the next stroke", 1);
  game.Wait(0.5f);
  EXPECT_TRUE(MatchPlayer::CanShoot());
}

// A golfer at the screen's left edge keeps its whole tag on the screen, however long the name.
TEST_F(Sling, ATagAtTheEdgeOfTheScreenIsNotCut) {
  UIManager::Instance->SetNameRival("AVeryLongNick123");
  Node& head = *UIManager::Instance->_rivalNameInGameUI->node;
  for (int step = 0; step < 400 && WorldMarker::CanvasPointOf(head.Position())->x > -Canvas::Size().x / 2; ++step)
    head.SetPosition(head.Position() - Vec3(0.5f, 0, 0));
  game.Wait(0.1f);
  const Node& tag = *game.Find("RivalTag");
  for (const Node* part : tag.Children()) {
    const float left = tag.Position().x + part->LocalPosition().x - part->Size().x / 2;
    EXPECT_GE(left, -Canvas::Size().x / 2) << part->name;
  }
}

// The marker is drawn clear once while the hole opens, so that its first showing costs no frame; then it is seen.
TEST_F(Sling, TheRivalIsSeenToThinkAfterTheMarkerIsRehearsed) {
  const Node& marker = *AIPlayController::Instance->_aiThinkObject;
  game.WaitUntil([&] { return marker.IsActiveInScene(); }, "the rival to think");
  EXPECT_EQ(marker.Get<Billboard>()->color.a, 1);
}

}  // namespace
