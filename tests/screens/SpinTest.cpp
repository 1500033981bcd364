// The roulette, in the real lobby against the real server: where the wheel stops, what it pays and what it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "data/Account.h"
#include "data/Skill.h"
#include "data/Spin.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/qxJsonTable.h"
#include "harness/Lobby.h"
#include "net/api/Spin.h"
#include "screens/spin/Spin.h"
#include "shell/hub/MainUIManager.h"
#include "shell/popup/MessagePopup.h"

namespace {

using nlohmann::json;
using OV::Data::RewardType;
using OV::Data::SpinInfo;
namespace Data = OV::Data;

// Degrees from the wheel's 12 o'clock to the middle of sector `sector` once the wheel has turned by `turn`, in
// (-180, 180].
float FromTop(int sector, float turn) {
  float degrees = std::fmod(sector * 45.f - turn, 360.f);
  if (degrees > 180) degrees -= 360;
  if (degrees <= -180) degrees += 360;
  return degrees;
}

TEST(SpinAngles, EverySectorStopsInsideItsOwnSectorAndReachesBothEndsOfItsRange) {
  Random::Seed(7);
  const struct {
    int sector, lowest, highest;  // as drawn: sector 0 wraps round 360
  } cases[] = {{0, 342, 376}, {1, 27, 60},   {2, 70, 105},  {3, 117, 150},
               {4, 160, 195}, {5, 205, 240}, {6, 250, 286}, {7, 297, 331}};
  for (const auto& [sector, lowest, highest] : cases) {
    int seenLowest = 999, seenHighest = -999;
    for (int draw = 0; draw < 2000; ++draw) {
      const int angle = SectorAngle(sector);
      ASSERT_GE(angle, 0) << sector;
      ASSERT_LE(angle, 360) << sector;
      ASSERT_LT(std::abs(FromTop(sector, static_cast<float>(angle))), 22.5f) << sector << " at " << angle;
      const int unwrapped = sector == 0 && angle < 180 ? angle + 360 : angle;
      seenLowest = std::min(seenLowest, unwrapped), seenHighest = std::max(seenHighest, unwrapped);
    }
    EXPECT_EQ(std::pair(seenLowest, seenHighest), std::pair(lowest, highest)) << sector;
  }
  for (const int outside : {-1, 8, 100}) EXPECT_EQ(SectorAngle(outside), 0) << outside;
}

TEST(SpinAngles, TheTurnStartsAtRestAndEndsOnTheAngleAfterItsWholeTurns) {
  EXPECT_FLOAT_EQ(SpinTurn(43, -5, 0), 0);
  EXPECT_FLOAT_EQ(SpinTurn(43, -5, 1), 43 - 1800);
  // It only ever slows: every later frame turns it less than the one before.
  float last = 0, lastStep = 1e9f;
  for (int frame = 1; frame <= 300; ++frame) {
    const float turn = SpinTurn(43, -5, frame / 300.f), step = last - turn;
    EXPECT_LE(step, lastStep + 1e-3f) << frame;
    last = turn, lastStep = step;
  }
}

struct Roulette : testing::Test {
  Game game;

  void SetUp() override { Lobby::EnterAsRegular(game); }

  Spin& Page() { return *game.WaitFor("SpinPage")->Get<Spin>(); }

  // Both wheels wait on the server, stopping where it is told; the lobby hears of them as a stadium's play button
  // would, and opens the free one.
  void OfferWheels(int freeIndex, int gemIndex) {
    game.EditPlayer([&](json& player) {
      player["wheel"] = {{"freeIndex", freeIndex}, {"gemIndex", gemIndex}, {"freeWaiting", true}, {"gemWaiting", true}};
    });
    bool answered = false;
    OV::Http::Spin::GetInfo([&](int err, const std::string&) { answered = err == 0; });
    game.WaitUntil([&] { return answered; }, "the wheels");
    MainUIManager::Instance()->OpenSpin(Spin::kFree, [this] { ++closed; });
  }

  // The sector whose middle lies nearest the pointer, by where it is drawn.
  int SectorUnderThePointer() {
    const Vec3 pointer = game.Find("SpinPage/Wheel/Pointer")->Position();
    const Vec3 hub = game.Find("SpinPage/Wheel/Hub")->Position();
    int nearest = -1;
    float best = 1e9f;
    for (int sector = 0; sector < Spin::kSectors; ++sector) {
      const Vec3 prize = game.Find("SpinPage/Wheel/Face/Sector" + std::to_string(sector) + "/Prize")->Position();
      const Vec2 toPrize = Vec2(prize - hub), toPointer = Vec2(pointer - hub);
      const float degrees = std::abs(std::atan2(toPrize.x * toPointer.y - toPrize.y * toPointer.x,
                                                toPrize.x * toPointer.x + toPrize.y * toPointer.y)) *
                            57.29578f;
      if (degrees < best) best = degrees, nearest = sector;
    }
    EXPECT_LT(best, 22.5f) << "the pointer rests on a spoke";
    return nearest;
  }

  void SpinAndLand(const std::string& start) {
    game.Tap(start);
    EXPECT_TRUE(Page().IsRolling());
    game.WaitFor("SpinPage/Result", 10);
  }

  // Takes what the result offers without an ad.
  void TakeIt() {
    if (game.Sees("SpinPage/Result/Frame/Get")) return game.Tap("SpinPage/Result/Frame/Get");
    game.Tap("SpinPage/Result/Frame/NoThanks");  // it comes after 2 s
  }

  std::int64_t Balance(RewardType type) const {
    return game.Player()[type == RewardType::Gem ? "gems" : "gold"].get<std::int64_t>();
  }

  int closed = 0;
};

TEST_F(Roulette, BothWheelsStopOnTheGrantedPrizeAtEveryIndex) {
  for (int index = 0; index < Spin::kSectors; ++index) {
    const int gemIndex = (index + 3) % Spin::kSectors;  // so that the two wheels never agree by chance
    OfferWheels(index, gemIndex);
    for (const bool free : {true, false}) {
      SCOPED_TRACE(std::string(free ? "free" : "gem") + " wheel, index " + std::to_string(free ? index : gemIndex));
      const SpinInfo prize = free ? Data::Spin::freeSpinList.at(index) : Data::Spin::gemSpinList.at(gemIndex);
      const std::int64_t gems = Balance(RewardType::Gem), gold = Balance(RewardType::Gold);
      SpinAndLand(free ? "SpinPage/Free/Start" : "SpinPage/Gem/GemStart");
      EXPECT_EQ(SectorUnderThePointer(), free ? index : gemIndex);
      if (prize.type == RewardType::Skill) {
        EXPECT_EQ(game.TextOf("SpinPage/Result/Frame/Name"),
                  qxJsonTable::getLocalData("Item_Lang", Format("SKILL_{0:D2}", prize.param)));
      } else {
        EXPECT_EQ(game.TextOf("SpinPage/Result/Frame/Prize/Amount"), std::to_string(prize.num));
      }
      TakeIt();
      game.WaitUntil([&] { return !game.Sees("SpinPage/Result"); }, "the result to close");
      const int price = free ? 0 : Data::Spin::gemPrice;
      const int paid = [&](RewardType type) { return prize.type == type ? prize.num : 0; }(RewardType::Gem);
      EXPECT_EQ(Balance(RewardType::Gem), gems - price + paid);
      EXPECT_EQ(Balance(RewardType::Gold), gold + (prize.type == RewardType::Gold ? prize.num : 0));
      if (free && prize.type == RewardType::Skill) EXPECT_EQ(Data::Skill::skills, std::vector<int>{prize.param});
    }
    game.WaitUntil([&] { return !game.Sees("SpinPage"); }, "the page to close");
    EXPECT_EQ(closed, index + 1);
  }
  EXPECT_EQ(game.TextOf("TopBar/Gems/Value"), game.Player()["gems"].dump());
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The gem spin comes up on the same page as soon as the free one is closed, by its cross before a spin or by the
// result's buttons after one. Its paid start stands where none of those was, and takes no hurried tap, nor a press
// that began on the free spin, until it stands still; then it answers at once.
TEST_F(Roulette, TheGemSpinTakesNoHurriedTapFromTheFreeSpinsWayOut) {
  const struct {
    const char* what;
    bool spinFirst;
  } cases[] = {{"closed by its cross", false}, {"closed from its result", true}};
  for (const auto& [what, spinFirst] : cases) {
    SCOPED_TRACE(what);
    OfferWheels(4, 3);  // 100 gold on the free wheel
    game.WaitFor("SpinPage/Free/Start");
    std::vector<Rect> waysOut = {Canvas::BoundsOf(game.Find("SpinPage/Cancel"))};
    std::string close = "SpinPage/Cancel";
    if (spinFirst) {
      SpinAndLand("SpinPage/Free/Start");
      game.WaitFor("SpinPage/Result/Frame/NoThanks");
      for (const char* button : {"Ad", "NoThanks"})
        waysOut.push_back(Canvas::BoundsOf(game.Find(std::string("SpinPage/Result/Frame/") + button)));
      close = "SpinPage/Result/Frame/NoThanks";
    }
    const std::int64_t gems = Balance(RewardType::Gem);
    game.Press(Canvas::BoundsOf(game.Find(close)).Center());  // held on the way out...
    game.Release();
    game.WaitUntil([&] { return Page().KindNum() == Spin::kPremium; }, "the gem spin");
    game.Press(Vec2(0, -590));  // ...and pressed again where the gem start is about to come up
    game.WaitFor("SpinPage/Gem/GemStart");
    game.Release();
    const Rect gemStart = Canvas::BoundsOf(game.Find("SpinPage/Gem/GemStart"));
    game.TapAt(gemStart.Center());  // as it springs in
    EXPECT_FALSE(Page().IsRolling());
    game.Wait(1);
    EXPECT_FALSE(Page().IsRolling());
    EXPECT_EQ(Balance(RewardType::Gem), gems);
    for (const Rect& wayOut : waysOut)
      EXPECT_FALSE(Overlap(wayOut, Canvas::BoundsOf(game.Find("SpinPage/Gem/GemStart"))));
    EXPECT_TRUE(game.CanTap("SpinPage/Gem/GemStart")) << "once it stands still";
    game.Tap("SpinPage/Cancel");
    game.WaitUntil([&] { return !game.Sees("SpinPage"); }, "the page to close");
  }
}

TEST_F(Roulette, TheAdDoublesThePrizeOnScreenAndOnTheServer) {
  OfferWheels(0, 0);  // 50 gold on the free wheel, 400 on the gem one
  const std::int64_t gold = Balance(RewardType::Gold);
  SpinAndLand("SpinPage/Free/Start");
  game.Wait(3);  // for the ad to load
  game.Tap("SpinPage/Result/Frame/Ad");
  game.Tap("TestAdSheet/Watch");
  game.WaitUntil([&] { return game.TextOf("SpinPage/Result/Frame/Prize/Amount") == "100"; }, "twice the prize");
  EXPECT_EQ(Balance(RewardType::Gold), gold + 100);
  game.WaitUntil([&] { return Page().KindNum() == Spin::kPremium; }, "the premium offer");
  EXPECT_EQ(game.TextOf("TopBar/Gold/Value"), game.Player()["gold"].dump());
}

TEST_F(Roulette, ARefusedClaimShowsTheErrorAndNotThePrize) {
  const struct {
    const char* what;
    bool watchAd;
  } cases[] = {{"taken already", false}, {"taken already, after an ad", true}};
  for (const auto& [what, watchAd] : cases) {
    SCOPED_TRACE(what);
    OfferWheels(0, 0);
    const std::int64_t gold = Balance(RewardType::Gold);
    SpinAndLand("SpinPage/Free/Start");
    game.EditPlayer([](json& player) { player["wheel"]["freeWaiting"] = false; });
    if (watchAd) {
      game.Wait(3);
      game.Tap("SpinPage/Result/Frame/Ad");
      game.Tap("TestAdSheet/Watch");
    } else {
      TakeIt();
    }
    game.WaitFor("MessagePopup/Message");
    EXPECT_NE(game.TextOf("MessagePopup/Message"), "");
    EXPECT_FALSE(game.Sees("SpinPage/Result"));
    EXPECT_EQ(game.Find("SpinPage")->Find("Result/Frame/Prize/Amount")->Get<Text>()->GetText(), "50");
    EXPECT_EQ(Balance(RewardType::Gold), gold);
    game.Tap("MessagePopup/Ok");
    game.Tap("SpinPage/Cancel");  // the premium offer
    game.WaitUntil([&] { return !game.Sees("SpinPage"); }, "the page to close");
  }
}

TEST_F(Roulette, AGemClaimThatTheServerCannotChargeGrantsNothing) {
  OfferWheels(0, 0);
  game.Tap("SpinPage/Cancel");
  ASSERT_EQ(Page().KindNum(), Spin::kPremium);
  const std::int64_t gold = Balance(RewardType::Gold);
  SpinAndLand("SpinPage/Gem/GemStart");
  game.EditPlayer([](json& player) { player["gems"] = 3; });
  TakeIt();
  EXPECT_EQ(game.TextOf("MessagePopup/Message"), MessagePopup::ErrorText(1102));
  EXPECT_EQ(Balance(RewardType::Gold), gold);
  EXPECT_EQ(game.Player()["gems"], 3);
}

TEST_F(Roulette, TooFewGemsForThePremiumSpinSaysSoAndDoesNotSpin) {
  game.EditPlayer([](json& player) { player["gems"] = 5; });
  Lobby::Enter(game);
  OfferWheels(0, 0);
  ASSERT_EQ(Data::Spin::gemPrice, 10);
  game.Tap("SpinPage/Cancel");
  game.Tap("SpinPage/Gem/GemStart");
  EXPECT_EQ(game.TextOf("MessagePopup/Message"), MessagePopup::ErrorText(1102));
  EXPECT_FALSE(Page().IsRolling());
  game.Tap("MessagePopup/Ok");
  game.Tap("SpinPage/Cancel");
  game.WaitUntil([&] { return !game.Sees("SpinPage"); }, "the page to close");
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(game.Player()["gems"], 5);
}

TEST_F(Roulette, TurningTheFreeSpinDownAtOnceOffersTheGemSpinAlone) {
  OfferWheels(0, 0);
  game.Tap("SpinPage/Cancel");
  game.Wait(1);
  EXPECT_TRUE(game.Sees("SpinPage/Gem/GemStart"));
  EXPECT_FALSE(game.Sees("SpinPage/Free/Start"));
}

TEST_F(Roulette, ASkillShowsNoAmountAndOffersOnlyToTakeIt) {
  OfferWheels(1, 1);  // a skill on both wheels
  for (int sector = 0; sector < Spin::kSectors; ++sector) {
    const bool skill = Data::Spin::freeSpinList.at(sector).type == RewardType::Skill;
    const std::string amount = game.TextOf("SpinPage/Wheel/Face/Sector" + std::to_string(sector) + "/Prize/Amount");
    EXPECT_EQ(amount.empty(), skill) << sector;
  }
  SpinAndLand("SpinPage/Free/Start");
  game.Wait(2.5f);
  EXPECT_TRUE(game.Sees("SpinPage/Result/Frame/Get"));
  EXPECT_FALSE(game.Sees("SpinPage/Result/Frame/Ad"));
  EXPECT_FALSE(game.Sees("SpinPage/Result/Frame/NoThanks"));
  EXPECT_EQ(game.TextOf("SpinPage/Result/Frame/Prize/Amount"), "");
}

}  // namespace
