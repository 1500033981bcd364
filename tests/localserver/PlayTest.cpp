/*
 * Plays through the game modes against the local server and checks what they pay, how they rank
 * players and what the turn of a season does. The tests move the fixture's clock to reach the end
 * of a season, so their steps build on each other and cannot be reordered freely. Matches are
 * played by a helper, Play, whose second argument is 1 for a win and 0 for a loss. The last test
 * leaves the server out and calls the Game object directly.
 */
#include <fmt/format.h>
#include <set>

#include "localserver/ServerTest.h"
#include "localserver/game/Game.h"

namespace {

using Playing = ServerTest;
using LocalServer::kDay;

TEST_F(Playing, ANewPlayerWhoLosesHalfTheTimeReachesTheSecondStadiumWithinTenWins) {
  const Json tutorial = client.Get("/kestrowfield/battleEnd", Result(0));
  EXPECT_EQ(Player()["tutorialStep"], 1);
  // Pays the price that the reply itself quoted for the chest of the lost first match.
  client.Get("/shop/openTreasureChestWithGem",
             {{"slotId", tutorial["boxInfo"]["slotId"]}, {"gem", tutorial["boxInfo"]["UNLOCK_PRICE"]}});
  int wins = 0;
  // The loop ends when the second stadium lets the player in. If it never does, wins stops at 11,
  // which fails the check below instead of running on for ever.
  for (; client.Call("/kestrowfield/battleBegin", {{"chapter", 2}}).Code() != 0 && wins <= 10; ++wins) {
    Play(client, 0);
    Play(client, 1);
  }
  EXPECT_LE(wins, 10);
}

TEST_F(Playing, ATourPaysItsChestsOnceAndOpensTheNext) {
  // Clears the gift box so that the two chests of this test can be counted at the end.
  Set({{"gifts", Json::array()}});
  // Plays one round of the given length and returns the chest numbers of its holes in a row, with
  // a mark if the round opened the next tour.
  const auto round = [&](int holes) {
    std::string chests;
    client.Get("/tour/beginGame", {{"tourId", 1}});
    for (int hole = 0; hole < holes; ++hole) {
      chests += client.Get("/tour/clearHole", {{"ballCount", 2}, {"deckId", 1}, {"coinCount", 1}})["chectId"].dump();
    }
    // Read after the last hole, so the difference is what endGame pays, and it must match the two
    // amounts the reply shows.
    const int before = Player()["gold"];
    const Json end = client.Get("/tour/endGame");
    EXPECT_EQ(Player()["gold"],
              before + end["result"]["rewardGold"].get<int>() + end["result"]["rewardBonusGold"].get<int>());
    return chests + (end.contains("nextTour") ? " next" : "");
  };
  // The third hole gives chest 1. In the next round it gives 0, as that chest is taken, while the
  // sixth hole gives chest 2 and opens the next tour. A third round finds nothing left.
  EXPECT_EQ(round(4), "0010");
  EXPECT_EQ(round(6), "000002 next");
  EXPECT_EQ(round(6), "000000");
  EXPECT_EQ(Player()["gifts"].size(), 2u);
  EXPECT_EQ(client.Get("/tour/getList")[1]["isUnlocked"], true);
}

TEST_F(Playing, RanksAgreeWithTheTablesAndASeasonPaysForThem) {
  FormClient grace(server.Url());
  grace.LogIn(server.CreateAccount("Grace"));
  Json last;
  for (int match = 0; match < 60; ++match) {
    Play(grace, 1);  // always level with Ada, who leads as the older account
    last = Play(client, 1);
    // Not every match moves the player in the table, and the reply then has no rankChange.
    if (!last.contains("rankChange")) continue;
    const Json& rows = last["rankChange"]["ranking"];
    // The rows are a window of the table, so the rank must be counted from its first row: with a
    // window that starts at rank 37, rank 40 is at index 3.
    EXPECT_EQ(rows.at(last["rank_to"].get<int>() - rows[0]["rank"].get<int>())["nick"], "Ada");
  }
  const Json page = grace.Get("/ranking/getLeagueRankingTop");
  EXPECT_EQ(last["rank_to"], 1);
  EXPECT_EQ(page["myRank"]["rank"], 2);
  EXPECT_EQ(page["ranking"][1], page["myRank"]);
  // The third row belongs to neither Ada nor Grace, and looking that name up must show the same
  // level as the table.
  EXPECT_EQ(client.Get("/account/getUserInfo", {{"nick", page["ranking"][2]["nick"]}})["info"]["level"],
            page["ranking"][2]["level"]);

  // A week closes the season, whose result can then be read and its reward claimed once.
  now += 7 * kDay;
  const Json result = client.Get("/ranking/getMyLastResultInfo");
  EXPECT_EQ(result["league"]["rank"], 1);
  EXPECT_EQ(client.Get("/ranking/getMyLastResultReward")["result"]["gem"][0]["reward"]["value"],
            result["league"]["reward"]["NUM"]);
  EXPECT_EQ(client.Call("/ranking/getMyLastResultReward").Code(), 301);
  EXPECT_EQ(client.Get("/account/info")["collectionLeagueTrophyGold"], 1);

  Play(client, 1);
  const Json seenByGrace = grace.Get("/ranking/getLeagueRankingTop")["ranking"];
  const Json own = client.Get("/ranking/getLeagueRankingTop")["myRank"];
  // This list starts at rank 1, hence the minus one. Ada's row must be the same whether she asks
  // for it or Grace sees it.
  EXPECT_EQ(seenByGrace.at(own["rank"].get<int>() - 1), own);

  // What Grace leaves unclaimed for another season waits in her gift box.
  const std::size_t gifts = server.ReadPlayer("Grace")["gifts"].size();
  now += 7 * kDay;
  // Grace claimed nothing after the first season, so the second turn of the week sends her rewards
  // to the gift box.
  EXPECT_GE(server.ReadPlayer("Grace")["gifts"].size(), gifts + 2);
}

TEST_F(Playing, TheChampionshipKeepsTheBestRoundOfItsSeason) {
  // Enough tickets for the five rounds below, which do not use the free one.
  Set({{"championship", {{"tickets", 9}}}});
  // The balls and the time are given per hole and the reply holds sums: two holes of 3 balls and
  // 100 each make 2 6 200.
  const auto bestAfter = [&](int holes, int balls, int time) {
    client.Get("/championship/beginGame", {{"useFreeTicket", 0}});
    for (int hole = 0; hole < holes; ++hole)
      client.Get("/championship/clearHole", {{"time", time}, {"ballCount", balls}, {"deckId", 1}});
    const Json row = client.Get("/championship/endGame")["myRank"];
    return fmt::format("{} {} {}", row["hole"].dump(), row["ball"].dump(), row["time"].dump());
  };
  EXPECT_EQ(bestAfter(2, 3, 100), "2 6 200");
  // More holes win first, then fewer balls, then less time. One perfect hole does not displace
  // two, while 2 4 1800 replaces 2 6 200 although it took far longer.
  EXPECT_EQ(bestAfter(1, 1, 1), "2 6 200");
  EXPECT_EQ(bestAfter(2, 2, 900), "2 4 1800");
  EXPECT_EQ(bestAfter(2, 2, 800), "2 4 1600");
  EXPECT_EQ(bestAfter(18, 1, 1000), "18 18 18000");

  // Half an hour before the season ends no new round may begin. The hour added below crosses into
  // the next season, where the hall of fame shows Ada and her new rank is 0, as she has not played
  // yet.
  now = *LocalServer::ParseDate("2030-01-13 23:30:00");
  EXPECT_EQ(client.Call("/championship/beginGame", {{"useFreeTicket", 1}}).Code(), 402);
  now += 3600;
  EXPECT_EQ(client.Get("/championship/getHallOfFame")["hallOfFame"][0]["nick"], "Ada");
  EXPECT_TRUE(client.Get("/championship/getMyLastResultReward")["result"].contains("characterSkin"));
  EXPECT_EQ(client.Get("/championship/getInfo")["myRank"]["rank"], 0);
}

// A client sends a hole again when its answer was lost on the way: the round counts the hole once, and a client that
// names no hole is taken at its word each time.
TEST_F(Playing, AHoleReportedAgainCountsOnce) {
  Set({{"championship", {{"tickets", 9}}}});
  struct Mode {
    const char *begin, *clear;
    FormClient::Fields beginFields, clearFields;
    // Where the stored player keeps the round in progress for this mode.
    Json::json_pointer run;
  };
  const Mode modes[] = {{"/tour/beginGame",
                         "/tour/clearHole",
                         {{"tourId", 1}},
                         {{"ballCount", 2}, {"deckId", 1}, {"coinCount", 1}},
                         Json::json_pointer("/tourRun")},
                        {"/championship/beginGame",
                         "/championship/clearHole",
                         {{"useFreeTicket", 0}},
                         {{"time", 500}, {"ballCount", 2}, {"deckId", 1}},
                         Json::json_pointer("/championship/run")}};
  for (const Mode& mode : modes) {
    client.Get(mode.begin, mode.beginFields);
    // Six reports name three different holes, and the repeats come both at once and after a later
    // hole.
    for (const int hole : {0, 0, 1, 0, 1, 2}) {
      FormClient::Fields fields = mode.clearFields;
      fields["hole"] = hole;
      client.Get(mode.clear, fields);
    }
    // A report without a number counts as a hole of its own, which makes four holes and eight
    // balls.
    client.Get(mode.clear, mode.clearFields);
    const Json run = Player()[mode.run];
    EXPECT_EQ(run["holes"], 4) << mode.clear;
    EXPECT_EQ(run["balls"], 8) << mode.clear;
    // A tour round stores coins and a championship round stores time, so the missing one counts as
    // 0: four holes give 4 coins or 4 times 500.
    EXPECT_EQ(run.value("coins", 0) + run.value("timeMs", 0), mode.run == modes[0].run ? 4 : 2000) << mode.clear;
  }
}

TEST_F(Playing, ABoughtLuckyShotIsPlayedAtOnceOrKeptAsATicket) {
  const FormClient::Fields miss{{"id", 0}, {"mapName", "a"}};
  // The purchase starts the game at once and says how many balls there are; each miss must then
  // take one away until none is left and the game is over.
  int balls = client.Get("/Shop/purchaseProduct", FormClient::Receipt("golf_luckyshot", "1"))["ball"];
  while (balls > 0) EXPECT_EQ(client.Get("/luckyshot/endGame", miss)["ball"], --balls);
  EXPECT_EQ(client.Call("/luckyshot/endGame", miss).Code(), 401);

  client.Get("/Shop/purchaseProduct", FormClient::Receipt("golf_luckyshot", "2"));
  // The second purchase is not played, and logging in anew turns it into a ticket.
  client.LogIn(keys);
  EXPECT_EQ(client.Get("/account/info")["stamina"]["luckyshotTicket"], 1);
}

TEST_F(Playing, PlayClimbsThePassAndTheMissionsAndTheSeasonSendsOnWhatIsLeft) {
  client.Get("/kestrowfield/battleEnd", Result(1));  // the first match needs no entry
  // Pays the entries of the three matches that follow.
  Set({{"gold", 100'000}});
  for (int match = 0; match < 3; ++match) Play(client, 1);

  const Json pass = client.Get("/battlepass/getInfo")["info"];
  EXPECT_EQ(pass["step"], 3);  // four wins of ten points, and twenty points a step
  EXPECT_EQ(pass["point"], 0);
  for (const int step : {1, 2, 3})
    EXPECT_EQ(client.Call("/battlepass/getReward", {{"step", step}, {"type", 1}}).Code(), 0);
  EXPECT_EQ(client.Call("/battlepass/getReward", {{"step", 4}, {"type", 1}}).Code(), 303);
  // The second row of rewards stays shut until the pass is bought, even for a step already
  // reached.
  EXPECT_EQ(client.Call("/battlepass/getReward", {{"step", 1}, {"type", 2}}).Code(), 303);
  client.Get("/Shop/purchaseProduct", FormClient::Receipt("golf_battlepass", "pass"));
  EXPECT_EQ(client.Call("/battlepass/getReward", {{"step", 1}, {"type", 2}}).Code(), 0);

  // The chain of matches asks for one, three and then five in a day.
  EXPECT_EQ(client.Call("/Mission/gainDailyMissionReward", {{"missionId", 102}}).Code(), 302);
  EXPECT_EQ(client.Get("/Mission/gainDailyMissionReward", {{"missionId", 101}})["newTable"]["ID"], 102);
  // Four matches were played, enough for the mission that asks for three but not for the next one,
  // which asks for five.
  EXPECT_EQ(client.Call("/Mission/gainDailyMissionReward", {{"missionId", 102}}).Code(), 0);
  EXPECT_EQ(client.Call("/Mission/gainDailyMissionReward", {{"missionId", 103}}).Code(), 302);
  EXPECT_EQ(client.Get("/Mission/getDailyMission")["dailyMissionPoint"], 30);

  Set({{"gifts", Json::array()}});
  // Jumps to the moment the current pass season ends. The step 1 reward was taken above, so two
  // paid rewards are left to be sent.
  now = LocalServer::kPassSeasons.End(LocalServer::kPassSeasons.At(now));
  std::set<std::pair<int, int>> sent;  // the paid rewards of steps 2 and 3, untaken
  const Json gifts = client.Get("/giftbox/getList")["list"];
  for (const Json& gift : gifts) sent.emplace(gift["type"].get<int>(), gift["num"].get<int>());
  EXPECT_EQ(sent, (std::set<std::pair<int, int>>{{1, 22}, {3, 1}}));
  // The new season starts the pass at its first step again, and the points of the daily missions
  // are gone as well.
  EXPECT_EQ(client.Get("/battlepass/getInfo")["info"]["step"], 1);
  EXPECT_EQ(client.Get("/Mission/getDailyMission")["dailyMissionPoint"], 0);
}

TEST(Arena, ChargesBothPlayersOrNeither) {
  using namespace LocalServer;
  const DataFolder folder;
  Game game(
      {.dataDir = folder.path, .assetsDir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets"});
  // Creates an account, logs it in with a request built by hand, and trades the session key for
  // the player's number that the battle calls take.
  const auto join = [&](const char* nick) {
    const Credentials keys = game.CreateAccount(nick);
    const HttpReply login = game.Answer({"POST", FormClient::kPrefix + std::string("/account/login"), "",
                                         "userKey=" + keys.userKey + "&secretKey=" + keys.secretKey});
    return game.Authenticate(Json::parse(login.body)["sessionKey"].get<std::string>(), TANDREL_VERSION);
  };
  const PlayerId ada = join("Ada"), grace = join("Grace");
  EXPECT_THROW(game.Authenticate("", TANDREL_VERSION), Refusal);
  EXPECT_THROW(game.CheckEntry(grace, 1, EntryFee::AdTicket), Refusal);
  // Grace cannot pay in gems, so the whole battle is refused. That Ada owes no result afterwards
  // shows that her half was not begun either.
  EXPECT_THROW(game.BeginBattle({{ada, EntryFee::Gold}, {grace, EntryFee::Gems}}, 1), Refusal);
  EXPECT_FALSE(game.OwesResult(ada));
  game.BeginBattle({{ada, EntryFee::Gold}, {grace, EntryFee::Gold}}, 1);
  EXPECT_TRUE(game.OwesResult(ada));
  for (int stadium = 1; stadium <= 6; ++stadium) EXPECT_EQ(game.RivalCard(stadium).size(), 29u);
}

}  // namespace
