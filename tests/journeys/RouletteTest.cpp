// The roulette as a player meets it: before a stadium match, and between the holes of a tour.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/Account.h"
#include "data/Skill.h"
#include "data/Spin.h"
#include "engine/core/Format.h"
#include "engine/ui/Canvas.h"
#include "foundation/qxJsonTable.h"
#include "harness/Lobby.h"
#include "harness/MatchPlayer.h"
#include "play/director/Director.h"
#include "screens/spin/Spin.h"
#include "shell/parts/SwipeMenu.h"
#include "shell/popup/MessagePopup.h"

namespace {

using OV::Data::RewardType;
using OV::Data::SpinInfo;
namespace Data = OV::Data;

struct Roulette : testing::Test {
  Game game;

  std::int64_t Server(const char* balance) const { return game.Player()[balance].get<std::int64_t>(); }

  // Spins the wheel on show and takes its prize, after an ad when `watchAd` and the prize can be doubled. Returns
  // what the player was shown to have won.
  SpinInfo SpinAndTake(const std::string& start, const SpinInfo& prize, bool watchAd) {
    game.Tap(start);
    game.WaitFor("SpinPage/Result", 10);
    if (prize.type == RewardType::Skill) {
      game.Tap("SpinPage/Result/Frame/Get");
      return prize;
    }
    EXPECT_EQ(game.TextOf("SpinPage/Result/Frame/Prize/Amount"), std::to_string(prize.num));
    if (!watchAd) {
      game.Tap("SpinPage/Result/Frame/NoThanks");
      return prize;
    }
    game.Wait(3);  // for the ad to load
    game.Tap("SpinPage/Result/Frame/Ad");
    game.Tap("TestAdSheet/Watch");
    const std::string twice = std::to_string(2 * prize.num);
    game.WaitUntil([&] { return game.TextOf("SpinPage/Result/Frame/Prize/Amount") == twice; }, "twice the prize");
    SpinInfo doubled = prize;
    doubled.num *= 2;
    return doubled;
  }

  static int Of(RewardType type, const SpinInfo& prize) { return prize.type == type ? prize.num : 0; }

  // Enters a tour and holes out until the free spin that the third hole wins, which none before it shows.
  void PlayTourToItsRoulette(MatchPlayer& player) {
    EnterMatch(game, MatchMode::Tour);
    for (int hole = 0; hole < 2; ++hole) {
      player.HoleOut();
      player.WaitForNextHole();
    }
    EXPECT_FALSE(game.Sees("SpinPage"));
    player.HoleOut();
    game.WaitFor("SpinPage/Free/Start", 120);
  }
};

TEST_F(Roulette, BeforeAStadiumMatchItPaysBothSpinsAndTheScreenShowsTheServersBalance) {
  Lobby::EnterAsRegular(game);
  game.Tap("HomePage/Play");
  const SwipeMenu* carousel = game.WaitFor("PVPPage/Stadium1")->Parent()->Get<SwipeMenu>();
  while (carousel->focusIndex > 0) game.Tap("PVPPage/Left");
  game.Tap("PVPPage/Stadium1/Play");
  game.WaitFor("SpinPage/Free/Start");
  const nlohmann::json wheel = game.Player()["wheel"];
  EXPECT_EQ(Data::Spin::freeSpinIndex, wheel["freeIndex"]);
  EXPECT_EQ(Data::Spin::gemSpinIndex, wheel["gemIndex"]);
  const std::int64_t gold = Server("gold"), gems = Server("gems");
  // Each sector says what it gives: an amount, or for a skill its name.
  for (std::size_t sector = 0; sector < Data::Spin::freeSpinList.size(); ++sector) {
    const SpinInfo& prize = Data::Spin::freeSpinList[sector];
    const bool isSkill = prize.type == RewardType::Skill;
    const std::string place = Format("SpinPage/Wheel/Face/Sector{0}/Prize/", sector);
    EXPECT_EQ(game.TextOf(place + "Amount"), isSkill ? "" : std::to_string(prize.num)) << "sector " << sector;
    EXPECT_EQ(game.TextOf(place + "Name"), isSkill ? Localized("Item_Lang", Format("SKILL_{0:D2}", prize.param)) : "")
        << "sector " << sector;
  }

  const SpinInfo free =
      SpinAndTake("SpinPage/Free/Start", Data::Spin::freeSpinList.at(Data::Spin::freeSpinIndex), true);
  game.WaitFor("SpinPage/Gem/GemStart");
  const SpinInfo paid =
      SpinAndTake("SpinPage/Gem/GemStart", Data::Spin::gemSpinList.at(Data::Spin::gemSpinIndex), false);

  // Closing the gem spin's result goes on to the match that the stadium was asked for.
  game.WaitFor("ChapterSearchPage");
  EXPECT_FALSE(game.Sees("SpinPage"));
  EXPECT_EQ(Server("gold"), gold + Of(RewardType::Gold, free) + Of(RewardType::Gold, paid));
  EXPECT_EQ(Server("gems"), gems - Data::Spin::gemPrice + Of(RewardType::Gem, free) + Of(RewardType::Gem, paid));
  EXPECT_EQ(game.TextOf("TopBar/Gold/Value"), game.Player()["gold"].dump());
  EXPECT_EQ(game.TextOf("TopBar/Gems/Value"), game.Player()["gems"].dump());
  EXPECT_FALSE(game.Player()["wheel"]["freeWaiting"]);
  EXPECT_FALSE(game.Player()["wheel"]["gemWaiting"]);
}

TEST_F(Roulette, ComesBetweenTheHolesOfATourAndTheMatchGoesOnWhenItCloses) {
  MatchPlayer player(game);
  PlayTourToItsRoulette(player);
  EXPECT_TRUE(Director::Hud().isSpin);
  const SpinInfo prize = Data::Spin::freeSpinList.at(Data::Spin::freeSpinIndex);
  SpinAndTake("SpinPage/Free/Start", prize, false);
  // Too few gems for the gem spin: the match's own message says so, and the wheel stays still.
  game.WaitFor("SpinPage/Gem/GemStart");
  Data::Account::gem = Data::Spin::gemPrice - 1;
  game.Tap("SpinPage/Gem/GemStart");
  EXPECT_EQ(game.TextOf("MessagePopup/Message"), MessagePopup::ErrorText(1102));
  EXPECT_FALSE(game.Find("SpinPage")->Get<Spin>()->IsRolling());
  game.Tap("MessagePopup/Ok");
  game.Tap("SpinPage/Cancel");

  player.WaitForTurn();
  EXPECT_FALSE(game.Sees("SpinPage"));
  EXPECT_FALSE(Director::Hud().isSpin);
  EXPECT_FALSE(game.Player()["wheel"]["freeWaiting"]);
  EXPECT_EQ(Data::Skill::skills, prize.type == RewardType::Skill ? std::vector<int>{prize.param} : std::vector<int>{});
}

// Between the holes the page comes up over the match, where a player sending "Next ball" taps without looking goes
// on tapping. The gem start stands clear of that button, so such taps neither spin nor spend gems.
TEST_F(Roulette, BetweenHolesTheGemSpinTakesNoTapMeantForNextBall) {
  MatchPlayer player(game);
  PlayTourToItsRoulette(player);
  const Node* nextBallButton = Director::Hud().node->Find("PlayPanel/Replay");  // hidden while the page is up
  ASSERT_TRUE(nextBallButton);
  const Rect nextBall = Canvas::BoundsOf(nextBallButton);
  SpinAndTake("SpinPage/Free/Start", Data::Spin::freeSpinList.at(Data::Spin::freeSpinIndex), false);
  game.WaitFor("SpinPage/Gem/GemStart");
  game.Wait(1);  // the gem start stands still and answers taps
  Data::Account::gem = 10 * Data::Spin::gemPrice;
  const Rect gemStart = Canvas::BoundsOf(game.Find("SpinPage/Gem/GemStart"));
  EXPECT_FALSE(nextBall.min.x < gemStart.max.x && gemStart.min.x < nextBall.max.x && nextBall.min.y < gemStart.max.y &&
               gemStart.min.y < nextBall.max.y);
  const Spin* page = game.Find("SpinPage")->Get<Spin>();
  for (const Vec2& tap : {nextBall.Center(), Vec2(nextBall.Center().x, nextBall.max.y - 4)}) {
    game.TapAt(tap);
    EXPECT_FALSE(page->IsRolling()) << "a tap at " << tap.x << ", " << tap.y;
  }
  EXPECT_EQ(Data::Account::gem, 10 * Data::Spin::gemPrice);
  EXPECT_TRUE(game.CanTap("SpinPage/Gem/GemStart"));
  game.Tap("SpinPage/Cancel");
  player.WaitForTurn();
}

}  // namespace
