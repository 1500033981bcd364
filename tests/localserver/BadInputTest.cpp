/*
 * Sends wrong, repeated and garbled requests to the local server and checks that they are refused
 * without a trace in the stored player. The method is the same in the first two tests: take a
 * snapshot with Player(), make the call, compare the reply's code, then compare a new snapshot.
 * The last test gives up exact codes for volume, and asks that each of ten thousand mutated
 * requests gets a well-formed answer or a plain refusal, and that no balance ends below zero.
 */
#include "localserver/ServerTest.h"
#include "localserver/game/Dice.h"

namespace {

using BadInput = ServerTest;
using Fields = FormClient::Fields;

TEST_F(BadInput, IsRefusedWithItsCodeAndChangesNothing) {
  // Gives the changeNick case below a name that is already taken.
  server.CreateAccount("Grace");
  // The state is chosen so that the cases fail for the reason meant. Four stamina is less than the
  // five a tour round costs, and 50 gold and 3 gems are too little for the purchases tried. Slot 1
  // counts down for two more hours, slot 2 holds a chest whose countdown has not begun and the
  // last two are empty, so opening gives 302, 302 and 104, and unlocking slot 2 while slot 1 is
  // counting gives 305.
  Set({{"tutorialStep", 3},
       {"gold", 50},
       {"gems", 3},
       {"stamina", {{"count", 4}}},
       {"clubs", {{{"id", 1}, {"pieces", 9}}}},
       {"balls", {{{"id", 1}, {"level", 10}}}},
       {"slots", {{{"chest", 2}, {"readyAt", now + 7200}}, {{"chest", 1}}, Json::object(), Json::object()}}});
  // Several rows probe how a value is read. 4294967297 would turn into 1 if it were cut to 32
  // bits, and 1x would pass for 1 if reading stopped at the first character that is no digit; both
  // must get 101 instead of reaching item 1. ADA is refused because Ada exists, so names are
  // compared without regard to case. The twenty thousand open brackets try the depth of the
  // receipt's parser.
  const struct {
    const char* path;
    Fields fields;
    // The code in the reply, which is separate from the HTTP status.
    int code;
  } cases[] = {
      {"/account/info", {{"sessionKey", ""}}, 102},
      {"/account/info", {{"sessionKey", keys.secretKey}}, 102},
      {"/account/login", {{"userKey", keys.userKey}, {"secretKey", keys.userKey}}, 103},
      {"/account/login", {{"userKey", "' OR 1=1 --"}, {"secretKey", keys.secretKey}}, 103},
      {"/account/create", {{"nick", "ADA"}}, 201},
      {"/account/create", {{"nick", "SunnyPutt"}}, 201},  // a computer player
      {"/account/create", {{"nick", "<color=red>"}}, 202},
      {"/account/create", {{"nick", "A\xff\xfe"}}, 202},
      {"/account/changeNick", {{"newNick", "Grace"}}, 201},
      {"/account/changeNick", {{"newNick", ""}}, 202},
      {"/account/updateThum", {{"thumId", 26}}, 104},
      {"/account/getUserInfo", {{"nick", "Nobody"}}, 104},
      {"/account/getGoogleId", {{"token", ""}}, 101},
      {"/account/getLoginReward", {{"day", 3}, {"index", 0}}, 302},
      {"/character/upgrade", {{"itemId", 1}}, 1105},
      {"/character/upgrade", {{"itemId", 16}}, 303},
      {"/character/upgrade", {{"itemId", 17}}, 104},
      {"/character/upgrade", {{"itemId", -1}}, 101},
      {"/character/upgrade", {{"itemId", "4294967297"}}, 101},
      {"/character/upgrade", {{"itemId", "1x"}}, 101},
      {"/character/upgrade", {}, 101},
      {"/golfclub/upgrade", {{"itemId", 1}}, 1101},
      {"/golfball/upgrade", {{"itemId", 1}}, 304},
      {"/character/setSkin", {{"itemId", 1}, {"skinId", 2}}, 303},
      {"/deck/setDeckItem", {{"deckType", 1}, {"itemType", 4}, {"itemId", 1}, {"deckId", 5}}, 104},
      {"/Shop/gold", {{"itemId", 1}}, 1102},
      {"/Shop/buyTreasureChest", {{"boxId", 6}}, 104},
      {"/Shop/openMagicChest", {}, 1104},
      {"/Shop/buyDirectPurchaseItem", {{"index", 1}, {"type", 5}, {"value", 1}}, 306},
      {"/Shop/purchaseProduct", {{"purchase_data", "[1,"}}, 1201},
      {"/Shop/purchaseProduct", {{"purchase_data", std::string(20'000, '[')}}, 1201},
      {"/Shop/purchaseProduct", FormClient::Receipt("golf_specialproduct6", "1"), 1201},
      {"/Shop/gem", {{"itemId", 6}}, 1201},
      {"/shop/openTreasureChest", {{"slotId", 1}}, 302},
      {"/shop/openTreasureChest", {{"slotId", 2}}, 302},
      {"/shop/openTreasureChest", {{"slotId", 3}}, 104},
      {"/shop/unlockTreasureChest", {{"slotId", 2}}, 305},
      {"/shop/openTreasureChestWithGem", {{"slotId", 1}, {"gem", 1}}, 306},
      {"/shop/openTreasureChestWithGem", {{"slotId", 1}, {"gem", 20}}, 1102},
      {"/spin/getFreeReward", {{"twiceReward", "True"}}, 301},
      {"/adreward/getOneMoreBox", {}, 302},
      {"/kestrowfield/battleBegin", {{"chapter", 1}}, 1101},
      {"/kestrowfield/battleBegin", {{"chapter", 2}}, 303},
      {"/kestrowfield/battleEnd", Result(1), 401},
      {"/kestrowfield/battleEnd", Result(2), 101},
      {"/tour/beginGame", {{"tourId", 1}}, 1103},
      {"/tour/beginGame", {{"tourId", 2}}, 303},
      {"/tour/clearHole", {{"ballCount", 1}, {"deckId", 1}, {"coinCount", 0}}, 401},
      {"/championship/beginGame", {{"useFreeTicket", 0}}, 1104},
      {"/championship/endGame", {}, 401},
      {"/luckyshot/endGame", {{"id", 1}, {"mapName", "a"}}, 401},
      {"/ranking/getMyLastResultReward", {}, 301},
      {"/Mission/gainDailyMissionReward", {{"missionId", 101}}, 302},
      {"/Mission/getDailyMissionPointReward", {}, 302},
      {"/battlepass/getReward", {{"step", 2}, {"type", 1}}, 303},
      {"/battlepass/getReward", {{"step", 1}, {"type", 2}}, 303},
      {"/battlepass/unlockStepByGem", {{"step", 30}}, 306},
  };
  // One snapshot serves the whole table, as no case may change the player.
  const Json before = Player();
  for (const auto& [path, fields, code] : cases) {
    const auto reply = client.Call(path, fields);
    EXPECT_EQ(reply.Code(), code) << path << " " << client.Encode(fields).substr(0, 80);
    // Tells a path that does not exist from one whose handler refused.
    EXPECT_NE(reply.status, 404) << path;
    // Stops at the first change, because the rows after it would be compared with a state that no
    // longer holds.
    ASSERT_EQ(Player(), before) << path;
  }

  // Each tail follows a valid body, so the tail alone earns the refusal: a lone percent sign,
  // digits that are not hexadecimal, a name without a value, a name given twice, an encoded zero
  // byte and a value of half a million characters.
  const std::string target = FormClient::kPrefix + std::string("/account/info");
  for (const std::string& tail :
       std::vector<std::string>{"&a=%", "&a=%zz", "&a", "&a=1&a=2", "&a=%00", "&a=" + std::string(500'000, 'x')}) {
    EXPECT_EQ(client.Post(target, client.Encode({}) + tail).Code(), 101) << tail.substr(0, 10);
  }
  // An unknown path and a known one without the prefix are turned away by status, before any code
  // of the game comes into it.
  EXPECT_EQ(client.Call("/shop/list").status, 404);
  EXPECT_EQ(client.Post("/account/info", client.Encode({})).status, 404);
  EXPECT_EQ(Player(), before);
}

TEST_F(BadInput, ASecondClaimPaysNothing) {
  now += LocalServer::kDay;  // a day with the free offer
  // The first match needs no entry, and its chest is what the first claim below opens.
  client.Get("/kestrowfield/battleEnd", Result(1));
  client.Get("/spin/getPVPSpin");
  // Meets the conditions of two claims that the table above sees refused with 302: the log-in
  // reward of day 3 and the reward for mission points.
  Set({{"visits", {{"streak", 3}}}, {"today", {{"missionPoints", 999}}}, {"battleStadium", 1}});
  // The rows run in this order on one player, so each starts from what the rows before it left
  // behind. Moving a row can change whether its first call succeeds.
  const std::pair<const char*, Fields> claims[] = {
      {"/shop/openTreasureChestWithGem", {{"slotId", 1}, {"gem", 6}}},
      {"/adreward/getOneMoreBox", {}},
      {"/adreward/getTutoOneMoreBox", {}},
      {"/adreward/getFreeReward", {}},
      {"/adreward/getFreeBox", {}},
      {"/adreward/getAdBox", {}},
      {"/adreward/getFlyingReward", {{"itemId", 1}}},
      {"/kestrowfield/battleEnd", Result(1)},
      {"/account/tutorialDone", {}},
      {"/account/getLoginReward", {{"day", 3}, {"index", 2}}},
      {"/account/setAppleId", {{"token", "secret"}, {"name", "Ada"}}},
      {"/Shop/purchaseProduct", FormClient::Receipt("golf_gem_1", "1")},
      {"/Shop/buySpecialProduct6", {}},
      {"/Shop/refreshDirectPurchaseItem", {}},
      {"/spin/getFreeReward", {{"twiceReward", "False"}}},
      {"/spin/getGemReward", {{"twiceReward", "True"}}},
      {"/Mission/gainDailyMissionReward", {{"missionId", 101}}},
      {"/Mission/getDailyMissionPointReward", {}},
      {"/giftbox/getGift", {{"seq", 1}}},
      {"/battlepass/getReward", {{"step", 1}, {"type", 1}}},
      {"/championship/beginGame", {{"useFreeTicket", 1}}},
      {"/luckyshot/beginGame", {{"game_type", 1}}},
  };
  for (const auto& [path, fields] : claims) {
    const Json before = Player();
    EXPECT_EQ(client.Call(path, fields).Code(), 0) << path;
    const Json paid = Player();
    // A claim that answers 0 but pays nothing would make the comparison after the second call
    // worthless.
    EXPECT_NE(paid, before) << path;
    // The code differs from claim to claim, so any refusal will do. A lost connection shows as -1
    // and does not pass for one.
    EXPECT_GT(client.Call(path, fields).Code(), 0) << path;
    EXPECT_EQ(Player(), paid) << path;
  }
}

// Every path of docs/protocol.md is sent every field of the protocol, so that mutations get deep into the handlers.
TEST_F(BadInput, TenThousandMutatedRequestsAreAnsweredOrRefused) {
  std::vector<std::string> paths;
  // The assets folder is looked up beside the running program, and canonical resolves it if it is
  // a link, so that the two dots climb from where the folder really lies.
  std::ifstream protocol(
      std::filesystem::canonical(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets") /
      "../docs/protocol.md");
  for (std::string line; std::getline(protocol, line);) {
    // Keeps the text up to the second bar of a table row that opens with a quoted path; other
    // lines give an empty cell and so no paths.
    const std::string firstCell = line.starts_with("| `/") ? line.substr(0, line.find('|', 1)) : "";
    for (std::size_t at = 0; (at = firstCell.find("`/", at)) != std::string::npos;) {
      // Steps over the opening backtick. In a cell that begins with a bar, a space and `/a`, the
      // match is at 2, the path starts at 3 and the closing mark is at 5, which yields /a. The
      // search then goes on from there, so one cell may name several paths.
      ++at;
      paths.push_back(firstCell.substr(at, firstCell.find('`', at) - at));
    }
  }
  // A document that was not found, or whose tables changed their layout, would leave the list
  // short and the test without meaning.
  ASSERT_GT(paths.size(), 100u);

  const std::vector<std::string> names{"itemId",    "boxId",          "slotId",        "gem",
                                       "index",     "type",           "value",         "deckId",
                                       "deckType",  "itemType",       "skinId",        "thumId",
                                       "day",       "chapter",        "win",           "firstHoleInOne",
                                       "coinCount", "holeInOneCount", "tourId",        "ballCount",
                                       "time",      "useFreeTicket",  "twiceReward",   "game_type",
                                       "id",        "missionId",      "seq",           "step",
                                       "code",      "nick",           "newNick",       "token",
                                       "name",      "event",          "purchase_data", "language"};
  // Values at and beyond the edges of a 32-bit number, an empty one, text where a number belongs,
  // bytes that are not valid UTF-8, and receipts both broken and whole.
  const std::vector<std::string> oddities{"0",
                                          "2",
                                          "3",
                                          "4",
                                          "5",
                                          "6",
                                          "101",
                                          "-1",
                                          "2147483647",
                                          "-2147483648",
                                          "99999999999999999999",
                                          "1e9",
                                          "",
                                          "True",
                                          "Ada",
                                          "\xc3\x28",
                                          "{}",
                                          "{\"productId\":1}",
                                          "{\"productId\":\"golf_magicchest\",\"transactionId\":\"7\"}",
                                          std::string(300, '9')};
  LocalServer::Dice dice{1};
  // Wealth lets the paid requests get past the price check, so that more of the handlers is
  // exercised.
  Set({{"gold", 1'000'000}, {"gems", 100'000}});
  int answered = 0;
  for (int request = 0; request < 10'000; ++request) {
    Fields fields;
    for (const std::string& name : names) {
      // A roll of 1 leaves the field out, 2 to 8 give it an odd value and 9 to 20 give it 1. Most
      // fields thus stay plausible, and a request is not refused at its first field every time.
      const int roll = dice.Between(1, 20);
      if (roll > 1) fields[name] = roll > 8 ? "1" : dice.Pick(oddities);
    }
    std::string body = client.Encode(fields);
    // Four of the seven possible rolls are zero or less and leave the body whole; the others
    // overwrite one to three bytes, which may also hit the session key or a separator.
    for (int flips = dice.Between(-3, 3); flips > 0; --flips)
      body[dice.Between(0, body.size() - 1)] = dice.Between(0, 255);
    // One body in twenty is cut at a random place, which may be its very start or its very end.
    if (dice.Between(1, 20) == 1) body.resize(dice.Between(0, body.size()));
    // Five minutes on average add up to about 35 days over the run, so changes of day and week
    // happen amid the requests.
    now += dice.Between(0, 600);

    const std::string& path = dice.Pick(paths);
    const auto reply = client.Post(FormClient::kPrefix + path, body);
    // An answer with status 200 must hold valid JSON, whatever its code; otherwise 400 and 403 are
    // the two statuses allowed. A crash or an internal error ends the test here, with the request
    // that caused it.
    ASSERT_TRUE(reply.status == 200 ? Json::accept(reply.body) : reply.status == 400 || reply.status == 403)
        << path << " " << reply.status << " " << body;
    answered += reply.status == 200;
  }
  // Without this floor the test could pass with nearly every request turned away at the door.
  EXPECT_GT(answered, 2'000);
  // The nick is asked for again, since a mutated request may have renamed the player.
  const Json player = server.ReadPlayer(client.Get("/account/info")["nick"]);
  for (const char* count :
       {"/gold", "/gems", "/stamina/count", "/tickets/count", "/magicTickets", "/luckyShot/tickets"}) {
    EXPECT_GE(player.at(Json::json_pointer(count)), 0) << count;
  }
}

}  // namespace
