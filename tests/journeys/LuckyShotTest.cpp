// The lucky shot, from the home page's button: a free game, a premium one by ticket or by purchase, and the prize of
// each ball.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/Account.h"
#include "data/Luckyshot.h"
#include "engine/assets/Assets.h"
#include "foundation/effects/RandomGemEffect.h"
#include "harness/Lobby.h"
#include "harness/MatchPlayer.h"
#include "net/api/Checkout.h"
#include "net/api/HttpRequest.h"
#include "play/director/Director.h"
#include "play/ui/LuckyShotRewardPopup.h"
#include "services/Settings.h"
#include "services/store/TestStore.h"

using Director::Hud;
using OV::Data::Account, OV::Data::Luckyshot, OV::Data::RewardType;

namespace {

struct LuckyShot : testing::Test {
  Game game;
  MatchPlayer player{game};

  static GameManager& Match() { return MatchPlayer::Director(); }

  void Enter(const Game::PlayerEdit& edit = {}) {
    Lobby::EnterAsRegular(game, edit);
    game.Tap("HomePage/LuckyShot");
    game.WaitForScene("GameScene");
    game.WaitFor("LuckyShot/Entry/Frame");
    game.Wait(0.3f);
  }

  // A shot whose ball is caught in flight and dropped `beyond` the middle of the target: in the middle the inner ring
  // pays the first prize.
  void HitTheTarget(float beyond = 0) {
    player.Pull(MatchPlayer::PlannedShot());
    player.LetGo();
    player.StopNeedle();
    game.WaitUntil([] { return Match()._player->IsShot; }, "the launch", 2);
    game.Wait(0.3f);
    Ball& ball = *Match()._playerBall;
    ball.rigidBody->Halt();
    ball.node->SetPosition(Match().shootOutStage->Goaltransform->Position() + kUp * 2.f + kForward * beyond);
  }
  void HitTheBullseye() { HitTheTarget(); }

  int FlyingPieces() const {
    return static_cast<int>(Hud()._rectTransform->GetAllInChildren<RandomGemEffect>().size());
  }

  // Nothing has started, nothing is said, and the popup still offers its game and its way back.
  void ExpectThePopupAsItWas(const std::string& play) {
    EXPECT_FALSE(game.Sees("MessagePopup"));
    EXPECT_TRUE(game.CanTap(play));
    EXPECT_TRUE(game.CanTap("LuckyShot/Back"));
    EXPECT_EQ(Match()._GameStats, GameManager::GameState::Ready);
  }

  static void UsedTodaysFreeGame(nlohmann::json& player) { player["today"]["freeLuckyShotUsed"] = true; }
};

TEST_F(LuckyShot, AFreeGameFromTheHomePageIsPlayedBallByBallAndPaysEachTarget) {
  Enter();
  EXPECT_TRUE(game.Sees("Free/Play"));
  EXPECT_FALSE(game.Sees("Premium"));
  for (int ring = 1; ring <= 4; ++ring) {
    const auto& prize = Luckyshot::freeRewardList.at(ring - 1);
    const std::string count = game.TextOf(fmt::format("Free/Ring{}/Count", ring));
    EXPECT_EQ(count, prize.type == RewardType::Box ? fmt::format("x{}", prize.num) : std::to_string(prize.num)) << ring;
  }

  game.Tap("Free/Play");
  player.WaitForTurn();
  EXPECT_FALSE(game.Sees("LuckyShot/Entry"));
  EXPECT_EQ(game.TextOf("LuckyShot/Counter"), "X 3");
  EXPECT_TRUE(Match().IsLuckyShotFree);

  // The first prize is a chest.
  const std::string targetBefore = Match().shootOutStage->Goaltransform->name;
  const std::size_t giftsBefore = game.Player()["gifts"].size();
  HitTheBullseye();
  game.WaitUntil([] { return Match()._GameStats == GameManager::GameState::Result; }, "the ball to rest", 60);
  ASSERT_EQ(Match().LuckyShotClearType, 1);
  game.WaitFor("LuckyShotReward/Collect", 10);
  const auto& chest = Hud().node->GetInChildren<LuckyShotRewardPopup>(true)->CurrentReward();
  EXPECT_EQ(chest.type, RewardType::Box);
  EXPECT_TRUE(game.Sees("LuckyShotReward/Chest"));
  EXPECT_TRUE(game.Sees("LuckyShotReward/ChestNote"));
  EXPECT_FALSE(game.Sees("LuckyShotReward/Goods"));
  EXPECT_EQ(game.Player()["gifts"].size(), giftsBefore + 1) << "the server sends the chest to the gift box";

  game.Tap("LuckyShotReward/Collect");
  player.WaitForTurn();
  EXPECT_FALSE(game.Sees("LuckyShotReward"));
  EXPECT_EQ(game.TextOf("LuckyShot/Counter"), "X 2");
  EXPECT_NE(Match().shootOutStage->Goaltransform->name, targetBefore) << "a ball on a target moves it";

  EXPECT_EQ(game.Player()["luckyShot"]["balls"], 2) << "the server counts the balls as the screen does";

  // The outer ring pays gold, which the server adds to the balance that the game then shows.
  const auto& gold = Luckyshot::freeRewardList.at(3);
  ASSERT_EQ(gold.type, RewardType::Gold);
  const std::uint64_t goldBefore = game.Player()["gold"];
  HitTheTarget(6.3f);
  game.WaitUntil([] { return Match()._GameStats == GameManager::GameState::Result; }, "the ball to rest", 60);
  ASSERT_EQ(Match().LuckyShotClearType, 4);
  game.WaitFor("LuckyShotReward/Collect", 10);
  EXPECT_EQ(game.TextOf("LuckyShotReward/Goods"), std::to_string(gold.num));
  EXPECT_EQ(game.Player()["gold"].get<std::uint64_t>(), goldBefore + gold.num);
  EXPECT_EQ(Account::coin, goldBefore + gold.num);
  game.Tap("LuckyShotReward/Collect");
  player.WaitForTurn();
  EXPECT_EQ(game.TextOf("LuckyShot/Counter"), "X 1");

  // A miss ends the game, and the entry popup offers the premium game, at the store's price.
  player.Miss();
  game.WaitFor("LuckyShot/Entry/Frame", 20);
  EXPECT_EQ(game.Player()["luckyShot"]["balls"], 0);
  EXPECT_TRUE(game.Sees("Premium/Play/Cost"));
  EXPECT_FALSE(game.Sees("Premium/Play/Ticket"));
  EXPECT_EQ(game.TextOf("Premium/Play/Cost"), "$0.99");
  EXPECT_FALSE(game.Sees("LuckyShot/Counter"));

  // Another game, bought, begins with the camera's flight and GO as the first did.
  game.Tap("Premium/Play");
  game.Tap("TestStoreSheet/Buy");
  player.WaitForTurn();
  EXPECT_EQ(game.TextOf("LuckyShot/Counter"), "X 5");
  EXPECT_FALSE(Match().IsLuckyShotFree);
  player.Miss();
  player.WaitForTurn();
  EXPECT_EQ(game.TextOf("LuckyShot/Counter"), "X 4");

  Hud().ShowLuckyShot();
  game.Wait(0.3f);
  game.Tap("LuckyShot/Back");
  game.WaitForScene("UI");
}

TEST_F(LuckyShot, TheEntryShowsTheFreeGameFirstThenTicketsThenThePrice) {
  Enter([](nlohmann::json& player) { player["luckyShot"]["tickets"] = 3; });
  const struct {
    int freeTickets, tickets;
    bool free, ticket, price;
  } cases[] = {{1, 3, true, false, false}, {0, 3, false, true, false}, {0, 0, false, false, true}};
  for (const auto& [freeTickets, tickets, free, ticket, price] : cases) {
    SCOPED_TRACE(testing::Message() << freeTickets << " free, " << tickets << " paid");
    Account::luckyshotFreeTicket = freeTickets;
    Account::luckyshotTicket = tickets;
    Hud().ShowLuckyShot();
    game.Wait(0.3f);
    EXPECT_EQ(game.Sees("Free/Play"), free);
    EXPECT_EQ(game.Sees("Premium/Play"), !free);
    EXPECT_EQ(game.Sees("Premium/Play/Ticket"), ticket);
    EXPECT_EQ(game.Sees("Premium/Play/Cost"), price);
    if (ticket) EXPECT_EQ(game.TextOf("Premium/Play/Ticket"), "x3");
  }
}

TEST_F(LuckyShot, APaidTicketStartsAPremiumGame) {
  Enter([](nlohmann::json& player) {
    UsedTodaysFreeGame(player);
    player["luckyShot"]["tickets"] = 2;
  });
  game.Tap("Premium/Play");
  player.WaitForTurn();
  EXPECT_EQ(game.TextOf("LuckyShot/Counter"), "X 5");
  EXPECT_FALSE(Match().IsLuckyShotFree);
  EXPECT_EQ(game.Player()["luckyShot"]["tickets"], 1);
  EXPECT_EQ(Account::luckyshotTicket, 1);

  // The shot clock never takes a lucky ball away.
  game.Wait(90);
  EXPECT_TRUE(MatchPlayer::CanShoot());
  EXPECT_EQ(game.TextOf("LuckyShot/Counter"), "X 5");
}

TEST_F(LuckyShot, APurchaseStartsAPremiumGameAtOnceAndItsPrizeIsThePremiumOne) {
  Enter(UsedTodaysFreeGame);
  game.Tap("Premium/Play");
  game.Tap("TestStoreSheet/Buy");
  player.WaitForTurn();
  EXPECT_EQ(game.TextOf("LuckyShot/Counter"), "X 5");
  EXPECT_FALSE(Match().IsLuckyShotFree);

  // The second ring of the premium table pays gems.
  const auto& gems = Luckyshot::premiumRewardList.at(1);
  ASSERT_EQ(gems.type, RewardType::Gem);
  Match().LuckyShotClearType = 2;
  Hud().ShowLuckyShotRewardPopUP(2);
  game.Wait(0.5f);
  EXPECT_EQ(game.TextOf("LuckyShotReward/Goods"), std::to_string(gems.num));
  EXPECT_FALSE(game.Sees("LuckyShotReward/Chest"));
  game.Tap("LuckyShotReward/Collect");
  game.Wait(0.2f);
  EXPECT_EQ(FlyingPieces(), gems.num);
}

// A bought game that the player leaves in the moment before it starts is not lost: it waits as a ticket.
TEST_F(LuckyShot, ABoughtGameLeftBeforeItStartsWaitsAsATicket) {
  Enter(UsedTodaysFreeGame);
  game.Tap("Premium/Play");
  game.Tap("TestStoreSheet/Buy");
  game.WaitUntil([&] { return game.Player()["luckyShot"]["tickets"] == 1; }, "the server's answer");
  EXPECT_FALSE(game.Sees("LuckyShot/Counter")) << "the game starts a moment after the purchase";
  game.Tap("LuckyShot/Back");
  game.WaitForScene("UI");
  EXPECT_EQ(Account::luckyshotTicket, 1);
  game.Tap("HomePage/LuckyShot");
  game.WaitForScene("GameScene");
  EXPECT_EQ(game.TextOf("Premium/Play/Ticket"), "x1");
}

TEST_F(LuckyShot, AFlyOutSendsOnePieceForEachCoinUpToAHundred) {
  Enter();
  game.Tap("Free/Play");
  player.WaitForTurn();
  const struct {
    RewardType type;
    int num, pieces;
  } cases[] = {{RewardType::Gold, 250, 100},
               {RewardType::Gem, 7, 7},
               {RewardType::Gold, 0, 0},
               {RewardType::Box, 1, 0},
               {RewardType::Gold, 1500, 100}};
  for (const auto& [type, num, pieces] : cases) {
    SCOPED_TRACE(num);
    Luckyshot::freeRewardList.at(2).type = type;
    Luckyshot::freeRewardList.at(2).num = num;
    Hud().ShowLuckyShotRewardPopUP(3);
    game.Wait(0.5f);
    // The prize reads as it does in the entry's table, without a thousands separator.
    if (type != RewardType::Box) EXPECT_EQ(game.TextOf("LuckyShotReward/Goods"), std::to_string(num));
    game.Tap("LuckyShotReward/Collect");
    game.Wait(0.2f);
    EXPECT_EQ(FlyingPieces(), pieces);
    game.WaitUntil([&] { return !game.Sees("LuckyShotReward"); }, "the fly-out", 3);
    EXPECT_EQ(FlyingPieces(), 0);
    EXPECT_TRUE(MatchPlayer::CanShoot()) << "the next ball is ready";
  }
}

// A refusal leaves the entry popup as it was, with no word, and keeps both the way back and the way on.
TEST_F(LuckyShot, ARefusedStartOrPurchaseLeavesThePopupAsItWas) {
  Enter();
  game.EditPlayer(UsedTodaysFreeGame);  // on another device, since the popup opened
  game.Tap("Free/Play");
  game.Wait(0.5f);
  ExpectThePopupAsItWas("Free/Play");

  // The store's receipt is lost on its way to the server: the purchase waits in the store, and the next tap posts it.
  Account::luckyshotFreeTicket = 0;
  Hud().ShowLuckyShot();
  bool lost = false;
  OV::Http::HttpRequest::trouble = [&]() -> OV::Http::HttpRequest::Trouble {
    return {.losesRequest = !std::exchange(lost, true)};
  };
  game.Tap("Premium/Play");
  game.Tap("TestStoreSheet/Buy");
  game.WaitUntil([] { return !Checkout::InProgress(); }, "the receipt's answer", 60);
  OV::Http::HttpRequest::trouble = {};
  ExpectThePopupAsItWas("Premium/Play");
  game.Tap("Premium/Play");
  player.WaitForTurn();
  EXPECT_EQ(game.TextOf("LuckyShot/Counter"), "X 5");
}

TEST_F(LuckyShot, ACancelledPurchaseStartsNothing) {
  Enter(UsedTodaysFreeGame);
  game.Tap("Premium/Play");
  game.Tap("TestStoreSheet/Cancel");
  game.Wait(0.5f);
  ExpectThePopupAsItWas("Premium/Play");
  game.Tap("Premium/Play");
  EXPECT_TRUE(game.Sees("TestStoreSheet")) << "the store is asked again";
}

TEST_F(LuckyShot, WithoutAStoreThePriceStaysAsLaidOutAndATapDoesNothing) {
  Settings::SetString(TestStore::kModeSetting, "offline");
  Enter(UsedTodaysFreeGame);
  EXPECT_EQ(game.TextOf("Premium/Play/Cost"), Localized("Common_Lang", "BUY"));
  game.Tap("Premium/Play");
  game.Wait(0.5f);
  ExpectThePopupAsItWas("Premium/Play");
}

// Each map of the lucky shot, alone in its table: its rings pay what the server pays, and its flag moves on.
class EachLuckyShotMap : public LuckyShot, public testing::WithParamInterface<const char*> {};

TEST_P(EachLuckyShotMap, PaysByItsRingsAndMovesItsFlag) {
  // Tables are read once in a process, as ctest runs each test.
  Assets::Provide(
      "StageData/LuckyShotData.json",
      fmt::format(R"({{"maps": ["{}"], "zoningIndex": 2, "luckyshotDistance": [1.6, 3.4, 5.3, 7.3]}})", GetParam()));
  Enter();
  game.Tap("Free/Play");
  player.WaitForTurn();
  ASSERT_EQ(Match()._luckyShotData->maps, std::vector<std::string>{GetParam()}) << "the table was read before";

  const struct {
    float beyond;
    int ring;
  } balls[] = {{2.5f, 2}, {4.3f, 3}};
  for (const auto& [beyond, ring] : balls) {
    SCOPED_TRACE(ring);
    const auto& prize = Luckyshot::freeRewardList.at(ring - 1);
    const char* balance = prize.type == RewardType::Gem ? "gems" : "gold";
    const std::uint64_t before = game.Player()[balance];
    const Node* target = Match().shootOutStage->Goaltransform;
    HitTheTarget(beyond);
    game.WaitUntil([] { return Match()._GameStats == GameManager::GameState::Result; }, "the ball to rest", 60);
    EXPECT_EQ(Match().LuckyShotClearType, ring);
    game.WaitFor("LuckyShotReward/Collect", 10);
    EXPECT_EQ(game.TextOf("LuckyShotReward/Goods"), std::to_string(prize.num));
    EXPECT_EQ(game.Player()[balance].get<std::uint64_t>(), before + prize.num);
    EXPECT_EQ(prize.type == RewardType::Gem ? Account::gem : Account::coin, before + prize.num);
    game.Tap("LuckyShotReward/Collect");
    player.WaitForTurn();
    EXPECT_NE(Match().shootOutStage->Goaltransform, target);
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, EachLuckyShotMap, testing::Values("LuckyTerraces", "LuckyIslands", "LuckyBackstops"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
