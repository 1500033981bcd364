// What the items and the wind do to the angle and the power with which the player's ball leaves the tee.
#include <gtest/gtest.h>

#include "data/Skill.h"
#include "engine/assets/Assets.h"
#include "harness/MatchPlayer.h"
#include "play/course/WindArea.h"
#include "play/director/Director.h"
#include "play/director/Stage.h"
#include "play/shot/SlingShotInput.h"

using Director::Hud;
using Item = ItemButton::Type;
using Zone = AccuracyController::AccZone;

namespace {

constexpr WindData kWind{.power = 50, .angle = 5};

class Launch : public testing::Test {
 protected:
  void SetUp() override {
    // Each zone of every grade strays by its own whole number of degrees, so that each share of an error shows.
    std::string grades;
    for (int grade = 0; grade < 5; ++grade) {
      grades += std::string(grade ? "," : "") + R"({"mins": [1, 2, 3, 4, 5, 6], "maxs": [1, 2, 3, 4, 5, 6]})";
    }
    Assets::Provide("Data/GolfClubData.json", R"({"golfGradeAcc": [)" + grades + "]}");
    ScriptRival({"Best"});  // which holes out at once, and so never keeps the next hole waiting
    EnterMatch(game, MatchMode::Stadium);
  }

  static GameManager& Match() { return MatchPlayer::Director(); }
  static BasePlayer& Golfer() { return *Match()._player; }

  void Arm(const std::vector<Item>& items) {
    OV::Data::Skill::skills.clear();
    for (const Item item : items) OV::Data::Skill::skills.push_back(static_cast<int>(item));
    Hud().CloseSpin();  // as if the roulette had just given them
    for (std::size_t i = 0; i < items.size(); ++i) {
      game.Tap(Format("Items/Prize{0}", i));
      game.Tap("ItemOffer/Use");
      game.Wait(0.3f);
    }
  }

  Game game;
  MatchPlayer player{game};
};

}  // namespace

TEST_F(Launch, FocusMeditationThePowerShotAndTheWindEachChangeTheBallsWayOut) {
  const struct {
    const char* what;
    std::vector<Item> items;
    Zone zone;      // where the needle is stopped
    Vec3 wind;      // none for a calm
    float degrees;  // off the aim, either way: the club's and the ball's error together, without accuracy
    float power;    // more than the pull's
  } cases[] = {
      {"a bad stop", {}, Zone::Bad, Vec3(0), 8, 0},
      {"focus keeps 70 % of it", {Item::FocusShot}, Zone::Bad, Vec3(0), 5.6f, 0},
      {"meditation takes the perfect error", {Item::Meditation}, Zone::Wrong, Vec3(0), 2, 0},
      {"and focus takes nothing more from it", {Item::FocusShot, Item::Meditation}, Zone::Wrong, Vec3(0), 2, 0},
      {"the power shot", {Item::PowerShot}, Zone::Bad, Vec3(0), 8, 100},
      {"with a wind from behind", {Item::PowerShot}, Zone::Bad, kForward, 8, 150},
      {"a wind against", {}, Zone::Bad, -kForward, 8, -50},
      {"a wind that lifts", {}, Zone::Bad, kUp, 8, 0},
      {"a wind that presses down", {}, Zone::Bad, -kUp, 8, 0},
      {"the rush ignores the wind", {Item::BallRush}, Zone::Bad, kForward, 8, 0},
  };
  for (const auto& [what, items, zone, wind, degrees, power] : cases) {
    SCOPED_TRACE(what);
    player.WaitForTurn();
    PlayerDataController& stats = Director::Stats();
    stats.golfClipAccLevel = stats.golfBallAccValue = 0;
    Match().IsWindStage = wind != Vec3(0);
    Match().windData = kWind;
    ASSERT_TRUE(Match()._Stage->windArea);
    Match()._Stage->windArea->direction = wind;
    Arm(items);

    player.Pull(MatchPlayer::kDuff);
    player.LetGo();
    const SlingShotInput& sling = *Match()._ssi;
    const float pulled = sling.Power;
    const bool rushed = Match()._playerBall->IsWindIgnore;
    player.StopNeedleIn(zone);
    game.WaitUntil([] { return Golfer().IsShot; }, "the launch");

    const float lift = rushed ? 0 : -wind.y * kWind.angle;
    EXPECT_NEAR(std::abs(Golfer().FinalShotAngle - (sling.AimAngle() + lift)), degrees, 1e-3f);
    EXPECT_NEAR(Golfer().FinalPower, pulled + power, 1e-3f);
    // A repeat of the shot leaves out the power shot's bonus, which was the item's, but keeps the wind's.
    const bool powerShot = std::ranges::find(items, Item::PowerShot) != items.end();
    EXPECT_EQ(Golfer().prevShotData.angle, Golfer().FinalShotAngle);
    EXPECT_NEAR(Golfer().prevShotData.power, Golfer().FinalPower - (powerShot ? 100 : 0), 1e-3f);
    EXPECT_FALSE(Golfer().IsFocus || Golfer().IsMediation || Golfer().IsPowerShot) << "each is good for one shot";
    player.WaitForRest();
  }
}
