/*
 * Plays the blink of one target ring frame by frame, then counts the flags in the stages that the
 * tables name. The marker tests read the ring's tint and the highlight's active state, which the
 * marker changes while frames run. The range test loads the stage prefabs and compares the maps of
 * the lucky shot with one shoot-out stage.
 */
#include "engine/render/Mesh.h"
#include "play/course/LuckyShotTrackItem.h"
#include "play/director/ShootOutStage.h"
#include "play/director/StageTables.h"
#include "play/shot/GoalChecker.h"
#include "support/SceneTest.h"

namespace {

struct LuckyShotMarker : SceneTest {
  Node* target = Make(R"({ "template": "TargetRings" })");
  Node* ring = target->Find("Rings/Ring2");
  Mesh& mesh = *ring->Get<Mesh>();
  LuckyShotTrackItem& marker = *ring->Get<LuckyShotTrackItem>();
  Node* highlight = ring->Child(0);
  // Members are initialised in the order written, so this is the tint before a blink has touched
  // it.
  const Color own = mesh.tint;
};

TEST_F(LuckyShotMarker, BlinksTwentyTimesInTwoSecondsAndEndsAsItWas) {
  ASSERT_NE(own, Color{}) << "the blink needs a ring that is not white";
  marker.BlinkAction();
  int changes = 0;
  Color last = own;
  for (int frame = 0; frame < 150; ++frame) {
    if (frame < 110) EXPECT_TRUE(highlight->IsActive()) << frame;
    // Compared once a frame, so two changes within one frame would count as one or none.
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
  // Hiding in mid-blink must put the tint back at once: no frame runs before the check.
  target->SetActive(false);
  target->SetActive(true);
  EXPECT_EQ(mesh.tint, own);
  EXPECT_FALSE(highlight->IsActive());
  marker.BlinkAction();
  NextFrames();
  EXPECT_TRUE(highlight->IsActive());
}

struct LuckyShotRange : SceneTest {
  // How many flags in rings each target of a range shows: one per lane.
  static std::vector<std::size_t> FlagsPerTarget(const std::string& map) {
    const ShootOutStage& range = *LoadStagePrefab(map).Instantiate()->Get<ShootOutStage>();
    std::vector<std::size_t> flags{range.Goaltransform->GetAllInChildren<GoalChecker>(true).size()};
    for (const Node* variant : range.goaltransforms)
      flags.push_back(variant->GetAllInChildren<GoalChecker>(true).size());
    return flags;
  }
};

// The lucky shot is played alone: a rival's lane beside the player's would show a second flag to aim at.
TEST_F(LuckyShotRange, HasOnlyThePlayersLaneWhileAShootOutKeepsBoth) {
  const std::vector<std::string> maps = LuckyShotData::Load().value().maps;
  for (const std::string& map : maps) {
    EXPECT_EQ(LoadStagePrefab(map).Instantiate()->Find("Rival"), nullptr) << map;
    EXPECT_THAT(FlagsPerTarget(map), testing::Each(1u)) << map;
  }
  // The shoot-out is the counter-proof: two flags here show that the count can see a rival's lane
  // at all.
  const std::string shootOut = StageNameData::Load(1).value().shootoutname.at(0);
  EXPECT_NE(LoadStagePrefab(shootOut).Instantiate()->Find("Rival"), nullptr);
  EXPECT_THAT(FlagsPerTarget(shootOut), testing::Each(2u));
}

}  // namespace
