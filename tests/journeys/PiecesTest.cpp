// Each family of course pieces, played in a real match on a hole that has it, by dragging and tapping.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/Skill.h"
#include "engine/assets/Assets.h"
#include "harness/MatchPlayer.h"
#include "play/course/MoveGimmick.h"
#include "play/course/Pickups.h"
#include "play/course/Rhythm.h"
#include "play/course/SwitchGimmick.h"
#include "play/director/Director.h"
#include "play/shot/Ball.h"
#include "services/Settings.h"

namespace {

using Piece = Common::GimmickType;
using Item = ItemButton::Type;

GameManager& Now() { return MatchPlayer::Director(); }
Node& PlayerSide() { return *Now()._Stage->playerZones->node; }

// What changes on the player's side when its ball has done what the family is there for.
float CoinsTaken() { return static_cast<float>(Now().AddCoinCount); }
float MagnetsLeft() { return static_cast<float>(PlayerSide().GetAllInChildren<MagneticItem>().size()); }
float WherePlatformsAre() {
  float sum = 0;
  for (const Handle<MoveGimmick>& platform : Now()._Stage->playerMoveGimmicks) {
    const Vec3 at = platform->moveTransform->Position();
    sum += at.y + at.z;
  }
  return sum;
}

struct Family {
  const char* name;
  const char* hole;                   // empty until a stadium has a hole whose idea this family is
  std::optional<Piece> setsOff;       // what the player's ball sets off on its way
  std::function<float()> gauge = {};  // or what differs once the hole is played
};

const Family kFamilies[] = {
    {"SwitchAndDoor", "DoorBell", Piece::SwitchGimmick},
    {"Sensor", "Trapdoor", Piece::Senser},
    {"MovingPlatform", "Elevator", std::nullopt, WherePlatformsAre},
    {"BreakableWall", "BreakThrough", Piece::Wall},
    {"Car", "CarOnTheCup", Piece::Car},
    {"Portal", "BlueRing", Piece::Portal},
    {"Magnet", "RingToRing", std::nullopt, MagnetsLeft},
    {"SteelBall", "SteelBallTunnel", Piece::SteelBall},
    {"Domino", "ToppleTheDominoes", Piece::Domino},
    {"Balloon", "BalloonOverTheCup", Piece::Ballon},
    {"Coin", "IceRink", std::nullopt, CoinsTaken},
};

// Plays one hole four times over, from a stadium table that no lobby names. A process reads each table once, so each
// match gets a table of its own; numbers below the first windy stadium keep the holes calm.
class OneHoleMatch {
 public:
  explicit OneHoleMatch(const std::string& hole) {
    static int unlisted = 0;
    const int stadium = --unlisted;
    nlohmann::json table{{"stagename", std::vector(Common::kMatchHoles, hole)},
                         {"stagepercent", std::vector(Common::kMatchHoles, 10)},
                         {"shootoutname", {"ShootOutMeadow"}},
                         {"shootoutpercent", {10}},
                         {"zoningIndex", 1}};
    Assets::Provide(fmt::format("StageData/newStageData_{}.json", stadium), table.dump());
    ScriptRival({"Best"});
    EnterMatch(game, MatchMode::Stadium, 1, [stadium] { Settings::SetInt("StageNumber", stadium); });
    player.WaitForTurn();
  }

  Game game;
  MatchPlayer player{game};
};

void PrintTo(const Family& family, std::ostream* out) { *out << family.name; }

class Pieces : public testing::TestWithParam<Family> {};

}  // namespace

TEST_P(Pieces, AreSetOffOnTheWayToTheCup) {
  const Family& family = GetParam();
  if (!*family.hole) GTEST_SKIP() << "no stadium has a hole for the " << family.name << " family yet";
  OneHoleMatch match(family.hole);
  ASSERT_EQ(Now()._Stage->node->name, family.hole);

  std::vector<Piece> setOff;
  Now()._playerBall->setOff.Connect([&setOff](Piece piece) { setOff.push_back(piece); });
  const float before = family.gauge ? family.gauge() : 0;
  match.player.HoleOut();

  EXPECT_TRUE(Now()._player->IsBallClear);
  EXPECT_EQ(Now()._player->ShotCount, std::ssize(Now()._Stage->AIDataValue)) << "a stroke for each step of the plan";
  if (family.setsOff) EXPECT_NE(std::ranges::find(setOff, *family.setsOff), setOff.end());
  if (family.gauge) EXPECT_NE(family.gauge(), before);
}

INSTANTIATE_TEST_SUITE_P(EachFamily, Pieces, testing::ValuesIn(kFamilies),
                         [](const testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

// A hammer swings by the scene's clock and a windmill turns from the moment its hole is set out, so each hole of a
// match finds them elsewhere when play begins. The rival, and the player here, wait for them to stand as they stood
// when the plan was proven, and so hole out with it on every hole, the later ones too.
TEST(PieceTiming, EveryHoleOfAMatchMeetsTheHammerAndTheSailsInStep) {
  // A hammer's clock runs on from hole to hole; the sails start afresh with each, after an opening that may vary.
  const struct {
    const char* hole;
    bool movesOn;
  } cases[] = {{"UnderTheHammer", true}, {"SailsAndBricks", false}};
  for (const auto& [hole, movesOn] : cases) {
    SCOPED_TRACE(hole);
    OneHoleMatch match(hole);
    std::vector<float> atPlay;  // where the pieces stood in their round as each hole began
    for (int round = 0; round < Common::kMatchHoles; ++round) {
      SCOPED_TRACE(round);
      ASSERT_EQ(Now().CurrentRoundIndex, round);
      const Rhythm rhythm(PlayerSide());
      ASSERT_TRUE(rhythm.IsTimed());
      float phase = 0;
      while (phase < rhythm.Round() && !rhythm.IsAt(phase)) phase += 0.01f;
      atPlay.push_back(phase);

      match.player.HoleOut();
      const std::ptrdiff_t steps = std::ssize(Now()._Stage->AIDataValue);
      EXPECT_TRUE(Now()._player->IsBallClear);
      EXPECT_EQ(Now()._player->ShotCount, steps);
      match.game.WaitUntil([] { return Now().isRivalFinish; }, "the rival", 90);
      EXPECT_TRUE(Now()._rivalplayer->IsBallClear);
      EXPECT_EQ(Now()._rivalplayer->ShotCount, steps);
      match.player.WaitForNextHole();
    }
    const auto [least, most] = std::ranges::minmax(atPlay);
    if (movesOn) EXPECT_GT(most - least, 0.2f) << "the hammer stood alike on every hole, which proves nothing";
  }
}

// The remote item presses the bell from the tee, so the shot at the cup is the only stroke.
TEST(PieceItems, TheRemoteOpensTheDoorsWithoutAStroke) {
  OneHoleMatch match("DoorBell");
  OV::Data::Skill::skills = {static_cast<int>(Item::Remote)};
  Director::Hud().CloseSpin();  // as if the roulette had just given it
  match.game.Tap("Items/Prize0");
  match.game.Tap("ItemOffer/Use");
  match.game.Wait(0.3f);
  EXPECT_TRUE(Now()._Stage->playerSwitchGimmicks.front()->ison);
  EXPECT_FALSE(match.game.Sees("Items/Prize0")) << "spent";

  match.player.Shoot(MatchPlayer::PlannedShot(1));
  EXPECT_TRUE(Now()._player->IsBallClear);
  EXPECT_EQ(Now()._player->ShotCount, 1);
}

// The big magnet pulls in a ball that would have stopped short of the cup under the roof.
TEST(PieceItems, TheBigMagnetPullsAShortBallIntoTheCup) {
  for (const bool magnet : {false, true}) {
    SCOPED_TRACE(magnet ? "with the magnet" : "without");
    OneHoleMatch match("LetterBox");
    if (magnet) {
      OV::Data::Skill::skills = {static_cast<int>(Item::BigMagnetic)};
      Director::Hud().CloseSpin();
      match.game.Tap("Items/Prize0");
      match.game.Tap("ItemOffer/Use");
      match.game.Wait(1);  // the camera shows the cup first
      EXPECT_TRUE(Now()._player->IsMagnetic);
    }
    AIDataValue shortOne = MatchPlayer::PlannedShot();
    shortOne.power -= 300;
    match.player.Shoot(shortOne);
    EXPECT_EQ(Now()._player->IsBallClear, magnet);
  }
}
