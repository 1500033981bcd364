// The game's session and the stand-in arena, against each other.
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "harness/ArenaPlayer.h"
#include "localserver/ServerTest.h"
#include "net/socketio/ArenaEvents.h"
#include "net/socketio/Protocol.h"
#include "support/FlakyProxy.h"

namespace {

using namespace std::chrono_literals;
using enum PROTOCOL;

std::string Numbered(int n) { return fmt::format(R"({{"n":"{}"}})", n); }

std::vector<int> Numbers(const ArenaPlayer& player) {
  std::vector<int> numbers;
  for (const PacketRelay::Event& event : player.events) numbers.push_back(event.payload.Int("n"));
  return numbers;
}

class Arena : public ServerTest {
 protected:
  Arena() { bea.address = proxy.Url(); }

  void Pass(int seconds = 0) {
    now += seconds;
    for (ArenaPlayer* player : {&bea, &cal, &bea, &cal}) player->Settle();
  }
  void StartMatch() {
    for (ArenaPlayer* player : {&bea, &cal}) {
      player->Seek();
      player->Settle();
    }
    Pass();
  }
  // Bea's connection goes, and she does not notice.
  void DropBea(FlakyProxy::Ending how = FlakyProxy::Ending::Either) {
    proxy.Cut(how);
    bea.socket.WaitForServer(20s);
    cal.Settle();
  }
  int SecondsUntilBeaGivesUp() {
    int seconds = 0;
    for (; seconds < 60 && !bea.linkLost; ++seconds) {
      bea.Settle();
      bea.Update(1);
    }
    return seconds;
  }
  int Balance(const std::string& nick, const char* currency = "gold") { return server.ReadPlayer(nick)[currency]; }

  FlakyProxy proxy{server.Url()};
  ArenaPlayer bea{server, "Bea"}, cal{server, "Cal"};
  const int startGold = Balance("Bea");
  const int fee = client.Get("/kestrowfield/chapters")[0]["ENTER_FEE"];
};

TEST_F(Arena, PairsTwoPlayersUnderOneHostAndChargesEachOnce) {
  StartMatch();
  EXPECT_EQ(bea.battle["opponentData"].Text("nick"), "Cal");
  EXPECT_EQ(bea.battle["opponentData"].Text("team"), "blue");
  EXPECT_EQ(cal.battle["opponentData"].Text("team"), "red");
  EXPECT_EQ(bea.battle.Text("seed"), cal.battle.Text("seed"));
  EXPECT_FALSE(bea._bAIBattle || cal._bAIBattle);

  bea.LoadingDone();
  bea.socket.Emit(ArenaEvent::kMatchStart, R"({"StageNumber":"1","entranceFeeType":"0"})");
  Pass(30);
  EXPECT_FALSE(bea._bLoadingDone);
  cal.LoadingDone();
  Pass();
  EXPECT_TRUE(bea._bLoadingDone && cal._bLoadingDone);
  EXPECT_EQ(Balance("Bea"), startGold - fee);
  EXPECT_EQ(Balance("Cal"), startGold - fee);
}

TEST_F(Arena, GivesComputerRivalsToPlayersInDifferentStadiums) {
  server.EditPlayer("Cal", [](Json& player) { player.update({{"level", 3}, {"gems", 100}}); });
  bea.Seek(1);
  cal.Seek(2, /*feeType=*/1);
  Pass();
  Pass(2);
  EXPECT_FALSE(bea.battle || cal.battle);
  EXPECT_EQ(Balance("Bea"), startGold);
  Pass(5);
  EXPECT_TRUE(bea._bAIBattle && cal._bAIBattle);
  EXPECT_EQ(cal.battle["opponentData"].Count(), 30u);
  EXPECT_EQ(cal.battle["opponentData"].Int("StageNumber"), 2);
  EXPECT_EQ(server.ReadPlayer("Cal")["battleStadium"], 2);
  EXPECT_EQ(Balance("Cal"), startGold);
  EXPECT_LT(Balance("Cal", "gems"), 100);

  bea.SendData(PROTOCOL_TIMEOUT, "{}", true);
  Pass();
  EXPECT_TRUE(bea.events.empty());
}

TEST_F(Arena, TurnsAwayWhoeverMayNotPlay) {
  const std::string key = cal.http.sessionKey;
  const struct {
    std::string key;
    int stadium, feeType;
  } cases[] = {{"forged", 1, 0}, {"", 1, 0}, {key, 6, 0}, {key, 0, 0}, {key, 99, 0}, {key, 1, 2}, {key, 1, 7}};
  for (const auto& [sessionKey, stadium, feeType] : cases) {
    cal.http.sessionKey = sessionKey;
    cal.Seek(stadium, feeType);
    Pass();
    EXPECT_FALSE(cal.socket.IsConnected()) << stadium << ' ' << feeType;
  }
  EXPECT_EQ(cal.welcomes, 5);

  // One who has spent the fee while waiting costs the other nothing.
  bea.Seek();
  Pass();
  server.EditPlayer("Bea", [](Json& player) { player["gold"] = 0; });
  cal.Seek();
  Pass();
  EXPECT_FALSE(bea.socket.IsConnected() || cal.battle);
  EXPECT_EQ(Balance("Cal"), startGold);
}

TEST_F(Arena, RelaysEachEventOnceInOrderAndOnlyFromItsSender) {
  StartMatch();
  const std::string beaId = cal.battle.Text("opponentId"), calId = bea.battle.Text("opponentId");
  const auto emit = [&](const std::string& id, int seq) {
    cal.socket.Emit(ArenaEvent::kPacket,
                    fmt::format(R"({{"id":"{}","seq":{},"type":5,"data":{}}})", id, seq, Numbered(seq)));
  };
  for (const int seq : {1, 3, 4, 0, 1}) emit(calId, seq);
  emit(beaId, 2);
  cal.socket.Emit(ArenaEvent::kPacket, std::string(5000, '['));
  Pass();
  EXPECT_EQ(Numbers(bea), std::vector{1});
  emit(calId, 2);
  Pass(3);
  EXPECT_EQ(Numbers(bea), (std::vector{1, 2, 3, 4}));

  bea.events.clear();
  bea.SendData(PROTOCOL_TIMEOUT, Numbered(9), true);
  bea.relay.ResendEventPacket(1);
  Pass(3);
  EXPECT_EQ(Numbers(bea), std::vector{9});
  EXPECT_EQ(Numbers(cal), std::vector{9});
}

// A payload that is no JSON would go out in a packet that the arena refuses every time, and the rival would wait for
// its number for ever.
TEST_F(Arena, APayloadThatIsNoJsonIsNotSentAndTakesNoNumber) {
  StartMatch();
  for (const char* payload : {"", "not json", R"({"n":)"}) bea.SendData(PROTOCOL_STAGEREADY, payload, false);
  EXPECT_EQ(Log::TakeErrors().size(), 3u);
  bea.SendData(PROTOCOL_STAGEREADY, " {\n \"n\" : \"1\" } ", false);
  Pass();
  ASSERT_EQ(Numbers(cal), std::vector{1});
  EXPECT_EQ(cal.events[0].payload["n"].Text(), "1");
}

TEST_F(Arena, TellsOnlyTheOtherPlayerOfASurrender) {
  StartMatch();
  bea.SendData(PROTOCOL_SURREND, "{}", false);
  Pass();
  EXPECT_EQ(cal.events.size(), 1u);
  EXPECT_FALSE(cal._bLostOpponent);
  Pass(1);
  EXPECT_TRUE(cal._bLostOpponent);
  EXPECT_FALSE(bea._bLostOpponent);
}

TEST_F(Arena, ALeaveCountsUnlessTheResultCameFirst) {
  for (const bool reported : {true, false}) {
    StartMatch();
    if (reported) cal.http.Get("/kestrowfield/battleEnd", Result(1));
    cal.SendData(PROTOCOL_BALL_MOVE_END, Numbered(1), false);
    cal.DisconnectServer();
    while (bea.events.empty()) Pass();
    Pass(20);
    EXPECT_EQ(bea._bLostOpponent, !reported);
    bea.events.clear();
    bea.DisconnectServer();
  }
}

TEST_F(Arena, KeepsADroppedPlayersPlaceForFifteenSeconds) {
  StartMatch();
  DropBea();
  cal.SendData(PROTOCOL_STAGEREADY, Numbered(1), false);
  now += 14;
  cal.Settle();
  Pass();
  EXPECT_EQ(Numbers(bea), std::vector{1});
  EXPECT_EQ(bea.welcomes, 1);

  // The loss that she reports once she has given up does not pass for the match's proper end.
  DropBea();
  bea.http.Get("/kestrowfield/battleEnd", Result(0));
  EXPECT_FALSE(cal._bLostOpponent);
  now += 15;
  for (int i = 0; i < 500 && !cal._bLostOpponent; ++i) {
    std::this_thread::sleep_for(10ms);
    cal.Settle();
  }
  EXPECT_TRUE(cal._bLostOpponent);
  EXPECT_LE(SecondsUntilBeaGivesUp(), 13);
}

// A reset reaches the session as a transport error, an orderly close as a transport close: the match goes on after
// both.
TEST_F(Arena, AMatchGoesOnAfterItsLinkIsClosedOrReset) {
  StartMatch();
  for (const auto how : {FlakyProxy::Ending::Close, FlakyProxy::Ending::Reset}) {
    DropBea(how);
    Pass();
    const std::size_t expected = bea.events.size() + 1;
    cal.SendData(PROTOCOL_STAGEREADY, Numbered(expected), false);
    for (int i = 0; i < 3 && bea.events.size() < expected; ++i) Pass();
  }
  EXPECT_EQ(Numbers(bea), (std::vector{1, 2}));
  EXPECT_FALSE(bea.linkLost || cal._bLostOpponent);
  EXPECT_EQ(bea.welcomes, 1);
}

// A line that goes dead closes nothing: the socket ends it once the arena's pings stop coming. The player saw no
// warning and played on, so she gets the same tries as after any other loss of the link.
TEST_F(Arena, AMatchGoesOnAfterItsLinkFallsSilent) {
  constexpr auto kArenaSilence = 20s;  // the stand-in's ping interval and timeout, which the socket keeps to
  StartMatch();
  proxy.silent = true;
  const auto end = std::chrono::steady_clock::now() + kArenaSilence + 1s;
  std::this_thread::sleep_for(100ms);
  cal.SendData(PROTOCOL_STAGEREADY, Numbered(1), false);
  while (std::chrono::steady_clock::now() < end) {  // her game plays on meanwhile, and its tries run out by its clock
    std::this_thread::sleep_for(100ms);
    bea.Update(0.1f);
  }
  EXPECT_TRUE(bea.events.empty());
  proxy.silent = false;
  for (int second = 0; second < 3; ++second) {
    bea.Update(1);
    Pass();
  }
  EXPECT_EQ(Numbers(bea), std::vector{1});
  EXPECT_FALSE(bea.linkLost || cal._bLostOpponent);
  EXPECT_EQ(bea.welcomes, 1);
}

// Her account signs in somewhere else, and the arena sends this session away: that is no loss of the link to ride out.
TEST_F(Arena, APlayerSentAwayByTheArenaGivesUpAtOnce) {
  StartMatch();
  ArenaPlayer elsewhere(server.Url());
  elsewhere.http.sessionKey = bea.http.sessionKey;
  elsewhere.Seek();
  elsewhere.Settle();
  EXPECT_EQ(elsewhere.welcomes, 1);
  EXPECT_LE(SecondsUntilBeaGivesUp(), 1);
}

TEST_F(Arena, TheSessionGivesUpOnAnArenaThatStaysAway) {
  StartMatch();
  proxy.refusing = true;
  DropBea();
  const int seconds = SecondsUntilBeaGivesUp();
  EXPECT_GE(seconds, 5);
  EXPECT_LE(seconds, 12);
  EXPECT_FALSE(bea._matchStart);
}

// Every re-send may be spent before the link is back; the arena asks again for a few only.
TEST_F(Arena, EventsSentWhileTheLinkIsDownGoOutOnceItIsBack) {
  constexpr int kEvents = 20;
  bea.relay.resendInterval = 10ms;
  StartMatch();
  proxy.refusing = true;
  DropBea();
  std::vector<int> sent;
  for (int n = 1; n <= kEvents; ++n) {
    bea.SendData(PROTOCOL_STAGEREADY, Numbered(n), /*bReturn=*/n == kEvents);
    sent.push_back(n);
  }
  std::this_thread::sleep_for(300ms);
  proxy.refusing = false;
  for (int second = 0; second < 5 && cal.events.size() < kEvents; ++second) {
    bea.Update(1);
    Pass();
  }
  EXPECT_EQ(Numbers(cal), sent);
  EXPECT_EQ(Numbers(bea), std::vector{kEvents});
  EXPECT_FALSE(bea.linkLost || cal._bLostOpponent);
}

// The thread that re-sends sleeps for two seconds at a time; the player who leaves must not wait for it.
TEST_F(Arena, LeavingAMatchHoldsUpNoFrame) {
  StartMatch();
  std::this_thread::sleep_for(50ms);
  const auto start = std::chrono::steady_clock::now();
  bea.DisconnectServer();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
}

// Her event reaches the arena, which sends its echo into the cut; her re-sends run out before she is back.
TEST_F(Arena, AnEchoLostInACutStillComesOnceAfterTheResendsRanOut) {
  bea.relay.resendInterval = 5ms;
  StartMatch();
  proxy.holdingReplies = true;
  bea.SendData(PROTOCOL_BATTLE_SHOT, Numbered(7), true);
  for (int i = 0; i < 100 && cal.events.empty(); ++i) cal.Settle();
  std::this_thread::sleep_for(40 * bea.relay.resendInterval);
  proxy.Cut();
  proxy.holdingReplies = false;
  bea.socket.WaitForServer(20s);
  for (int i = 0; i < 5 && bea.events.empty(); ++i) {
    bea.Update(1);
    Pass();
  }
  Pass();
  EXPECT_EQ(Numbers(bea), std::vector{7});
  EXPECT_EQ(Numbers(cal), std::vector{7});
  EXPECT_FALSE(bea.linkLost);
}

TEST_F(Arena, TenThousandEventsSurviveDelaysAndCuts) {
  constexpr int kEach = 5000, kAhead = 100, kEchoEvery = 10;
  constexpr float kFrame = 0.0004f;  // seconds
  cal.address = proxy.Url();
  bea.relay.resendInterval = cal.relay.resendInterval = 400ms;
  StartMatch();
  proxy.mostDelayMs = 8;
  proxy.meanBytesBetweenCuts = 80'000;

  struct Side {
    ArenaPlayer& player;
    int sent = 0;
    std::vector<int> received, echoed;
  } sides[] = {{bea}, {cal}};
  const auto isDone = [](const Side& side) {
    return side.received.size() >= kEach && side.echoed.size() >= kEach / kEchoEvery;
  };
  const auto take = [&](int i) {
    sides[i].player.Update(kFrame);
    for (const auto& event : std::exchange(sides[i].player.events, {})) {
      (event.payload.Int("by") == i ? sides[i].echoed : sides[i].received).push_back(event.payload.Int("n"));
    }
  };
  const auto deadline = std::chrono::steady_clock::now() + 300s;
  while (!std::ranges::all_of(sides, isDone) && std::chrono::steady_clock::now() < deadline) {
    for (int i = 0; i < 2; ++i) {
      Side& side = sides[i];
      ASSERT_FALSE(side.player.linkLost);
      if (side.sent < std::min<int>(kEach, sides[1 - i].received.size() + kAhead)) {
        const bool echo = side.sent % kEchoEvery == 0;
        side.player.SendData(PROTOCOL_BATTLE_SHOT, fmt::format(R"({{"n":"{}","by":"{}"}})", side.sent++, i), echo);
      }
      take(i);
    }
    std::this_thread::sleep_for(200us);
  }

  // A copy that comes late would still be a double.
  for (int frame = 0; frame < 2000; ++frame) {
    take(0);
    take(1);
    std::this_thread::sleep_for(200us);
  }

  EXPECT_GE(proxy.cuts, 10);
  for (Side& side : sides) {
    std::ranges::sort(side.echoed);
    ASSERT_EQ(side.received.size(), kEach);
    ASSERT_EQ(side.echoed.size(), kEach / kEchoEvery);
    for (int n = 0; n < kEach; ++n) ASSERT_EQ(side.received[n], n);
    for (int n = 0; n < kEach; n += kEchoEvery) ASSERT_EQ(side.echoed[n / kEchoEvery], n);
  }
}

TEST(SocketIoProtocol, ReadsWhatStandardPeersWriteAndRefusesTheRest) {
  using SocketIo::Kind;
  const SocketIo::Packet packet = SocketIo::Decode(R"(42/golf,17["shot",{"a":1},2])");
  EXPECT_EQ(SocketIo::Encode(packet), R"(42/golf,17["shot","{\"a\":1}"])");
  const std::string deep = R"(42["a",)" + std::string(30000, '[') + std::string(30001, ']');
  for (const std::string text :
       {"", "4", "42", "42[]", "42[1]", "42{}", "42[\"a\"", "451-[\"a\"]", "x", deep.c_str()}) {
    EXPECT_EQ(SocketIo::Decode(text).kind, Kind::Invalid) << text.substr(0, 20);
  }
}

}  // namespace
