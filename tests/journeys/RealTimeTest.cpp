// Real-time matches between two games, from the lobby to the result.
#include <gtest/gtest.h>

#include <csignal>
#include <random>

#include "data/Account.h"
#include "data/Deck.h"
#include "data/Items.h"
#include "data/MatchResults.h"
#include "foundation/qxJsonTable.h"
#include "harness/Lobby.h"
#include "harness/Matchmaking.h"
#include "journeys/TwoPlayers.h"
#include "play/director/Director.h"
#include "support/FlakyProxy.h"

namespace {

using nlohmann::json;
using State = GameManager::GameState;

GameManager& Now() { return MatchPlayer::Director(); }

void FindEachOther(Side& side) {
  if (!side.isHost) side.game.Wait(2);  // whoever waits for the other becomes the host
  Matchmaking::TapPlay(side.game);
  EXPECT_EQ(side.game.TextOf("Other/Name"), side.isHost ? "Gustav" : Lobby::kNick);
  EXPECT_EQ(PVPManager::Instance()->IsHost, side.isHost);
}

void BeginMatch(Side& side) {
  FindEachOther(side);
  side.game.WaitForScene("GameScene");
  side.player.WaitForTurn();
  EXPECT_TRUE(Now().IsPvP);
}

// Both sides note the totals with the host's first.
void FinishHole(Side& side) {
  side.notes["holes"].push_back(Now()._Stage->node->name);
  side.player.WaitForNextHole();
  const int own = Now().playerTotalShotCount, others = Now().rivalTotalShotCount;
  side.notes["strokes"].push_back(side.isHost ? std::array{own, others} : std::array{others, own});
}

void WaitForTheClock(Side& side) {
  side.game.WaitUntil([] { return Now()._GameStats == State::Result; }, "the clock to run out", 200);
}

// Both note the result's totals with the host's first, and each shows what its own boards showed at the end.
void ExpectVerdict(Side& side, bool won) {
  side.player.WaitForResult();
  if (!Now().IsShootOut) {
    const std::string own = side.game.TextOf("Result/PlayerCard/Score"),
                      other = side.game.TextOf("Result/RivalCard/Score");
    side.notes["result"] = side.isHost ? std::array{own, other} : std::array{other, own};
    EXPECT_EQ(own, std::to_string(Director::Hud().playScoreBoard->Shown())) << (side.isHost ? "host" : "guest");
    EXPECT_EQ(other, std::to_string(Director::Hud().rivalScoreBoard->Shown())) << (side.isHost ? "host" : "guest");
  }
  EXPECT_EQ(OV::Data::LoginStat::winPVP, won ? 1 : 0) << (side.isHost ? "host" : "guest");
  EXPECT_EQ(OV::Data::LoginStat::losePVP, won ? 0 : 1);
  side.player.LeaveResult();
}

// Puts a proxy before the arena. From the play scene on, it cuts the line every few seconds and keeps it down for up
// to a second and a half, so that events arrive late and in bursts.
void PlayOverABadLine(Side& side) {
  const auto proxy = std::make_shared<FlakyProxy>(NetworkManager::_addrLeagueServer);
  NetworkManager::_addrLeagueServer = proxy->Url();
  side.game.frame = [&side, proxy, dice = std::mt19937(side.isHost), untilCut = 0, down = 0]() mutable {
    if (Scenes::Current() == "GameScene" && --untilCut < 0) {
      untilCut = 200 + dice() % 300;
      down = dice() % 90;
      proxy->refusing = true;
      proxy->Cut();
    }
    proxy->refusing = --down > 0;
    side.Step();
  };
}

class RealTimeMatch : public testing::TestWithParam<bool> {
 protected:
  static void Begin(Side& side) {
    if (GetParam()) PlayOverABadLine(side);
    BeginMatch(side);
  }
};

INSTANTIATE_TEST_SUITE_P(, RealTimeMatch, testing::Bool(),
                         [](const auto& info) { return info.param ? "BadLine" : "GoodLine"; });

TEST_P(RealTimeMatch, BothAgreeOnEveryHoleThroughATieAndAShootOut) {
  const auto [host, guest] = PlayTwo([](Side& side) {
    Begin(side);
    for (int hole = 0; hole < Common::kMatchHoles; ++hole) {
      // Each drops a stroke on one hole, and on the third both let the clock run out.
      if (hole != 2) side.player.HoleOut(hole == (side.isHost ? 0 : 1));
      FinishHole(side);
    }
    ASSERT_TRUE(Now().IsShootOut);
    side.notes["target"] = Now().shootOutStage->Goaltransform->Position().z;
    AIDataValue shot = MatchPlayer::PlannedShot();
    if (side.isHost) shot.power -= 250;
    side.player.Shoot(shot);
    ExpectVerdict(side, !side.isHost);
  });
  EXPECT_EQ(host, guest);
  EXPECT_EQ(host.at("strokes").at(0).at(0), host.at("strokes").at(0).at(1).get<int>() + 1);
}

TEST_P(RealTimeMatch, APlayerWhoCanNoLongerWinSurrenders) {
  const auto [host, guest] = PlayTwo([](Side& side) {
    Begin(side);
    if (side.isHost) {
      side.game.Tap("Chat");
      side.game.Tap("Picture2");
      side.game.Tap("Board/Close");
    } else {
      side.game.WaitFor("RivalEmote/Face");
    }
    for (int hole = 0; hole < Common::kMatchHoles - 1; ++hole) {
      while (!side.isHost && !Now().isPlayerFinish) side.player.Miss();
      if (side.isHost) side.player.HoleOut();
      FinishHole(side);
    }
    if (side.isHost) {
      side.game.WaitFor("RivalGaveUp");
    } else {
      side.player.Miss();
      side.game.Tap("Surrender/Quit");
    }
    ExpectVerdict(side, side.isHost);
  });
  EXPECT_EQ(host, guest);
}

// Whoever cannot win lets the offer stand until the clock runs out: the other has heard of the surrender, and both
// results show the totals that it named, not the balls that the clock charges after it.
class SurrenderAtTimeUp : public testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(, SurrenderAtTimeUp, testing::Bool(),
                         [](const auto& info) { return info.param ? "ByTheHost" : "ByTheGuest"; });

TEST_P(SurrenderAtTimeUp, EndsBothMatchesOnTheSameTotals) {
  const auto [host, guest] = PlayTwo([](Side& side) {
    BeginMatch(side);
    const bool givesUp = side.isHost == GetParam();
    for (int hole = 0; hole < Common::kMatchHoles - 1; ++hole) {
      while (givesUp && !Now().isPlayerFinish) side.player.Miss();
      if (!givesUp) side.player.HoleOut();
      FinishHole(side);
    }
    if (givesUp) {
      side.player.Miss();
      side.game.WaitFor("Surrender/Quit");
      WaitForTheClock(side);
    } else {
      side.game.WaitFor("RivalGaveUp");
    }
    ExpectVerdict(side, !givesUp);
  });
  EXPECT_EQ(host, guest);
}

// The last hole runs out of time for one who has not holed out: both are charged the same balls.
TEST(RealTime, ATimeUpOnTheLastHoleEndsBothMatchesOnTheSameTotals) {
  const auto [host, guest] = PlayTwo([](Side& side) {
    BeginMatch(side);
    for (int hole = 0; hole < Common::kMatchHoles - 1; ++hole) {
      side.player.HoleOut();
      FinishHole(side);
    }
    side.isHost ? side.player.HoleOut() : side.player.Miss();
    WaitForTheClock(side);
    ExpectVerdict(side, side.isHost);
  });
  EXPECT_EQ(host, guest);
}

// The guest's line goes down for good late in a hole, with a stroke played: its game gives up on the link, and the
// host runs the hole out of time and opens the next before it hears that the guest is gone. Both count only the holes
// that both had finished.
TEST(RealTime, ALinkLostForGoodEndsBothMatchesOnTheSameTotals) {
  const auto [host, guest] = PlayTwo([](Side& side) {
    std::shared_ptr<FlakyProxy> proxy;
    if (!side.isHost) {
      proxy = std::make_shared<FlakyProxy>(NetworkManager::_addrLeagueServer);
      NetworkManager::_addrLeagueServer = proxy->Url();
    }
    BeginMatch(side);
    side.player.HoleOut();
    FinishHole(side);
    side.player.WaitForTurn();
    if (side.isHost) {
      side.player.HoleOut();
      side.game.WaitFor("RivalLeft", 200);
      EXPECT_EQ(Now().CurrentRoundIndex, 2) << "the hole ran out of time first";
      return ExpectVerdict(side, true);
    }
    side.player.Miss();
    side.game.WaitUntil([] { return Now()._TimeLimitDuration > Now()._GameTime - 5; }, "the end of the hole", 200);
    proxy->refusing = true;
    proxy->Cut();
    ExpectVerdict(side, false);
  });
  EXPECT_EQ(host, guest);
}

// The guest sees the host's second golfer step up, and it is the one the host's deck holds.
TEST(RealTime, AGolferChangedBeforeTheFirstStrokeChangesOnBothScreens) {
  const auto [host, guest] = PlayTwo([](Side& side) {
    BeginMatch(side);
    if (side.isHost) {
      side.game.Tap("ChangeGolfer");
      side.game.Tap("GolferChange/Slot2");
      side.game.Tap("GolferChange/Confirm");
      EXPECT_EQ(Now()._player, Now()._playerDeckList[1]);
      side.notes["second"] = OV::Data::Deck::GetCharacter(2)->itemId;
    } else {
      side.game.WaitUntil([] { return Now()._rivalplayer == Now()._rivalDeckList[1]; }, "the rival's second golfer");
      side.notes["second"] = PVPManager::Instance()->rivalData.characterId.at(1);
    }
    side.Meet();
  });
  EXPECT_EQ(host.at("second"), guest.at("second"));
}

// The offer tells the other side at once, so whoever plays on finishes against the computer and loses on strokes, and
// both results show the totals that the offer named.
TEST(RealTime, OneWhoWillNotGiveUpFinishesAgainstTheComputer) {
  const auto [host, guest] = PlayTwo([](Side& side) {
    BeginMatch(side);
    for (int hole = 0; hole < Common::kMatchHoles - 1; ++hole) {
      while (!side.isHost && !Now().isPlayerFinish) side.player.Miss();
      if (side.isHost) side.player.HoleOut();
      FinishHole(side);
    }
    if (side.isHost) {
      side.game.WaitFor("RivalGaveUp");
      return ExpectVerdict(side, true);
    }
    side.player.Miss();
    side.game.Tap("Surrender/Stay");
    EXPECT_FALSE(Now().IsPvP);
    side.game.WaitUntil([] { return Now()._rivalplayer->IsShot || Now().isRivalFinish; }, "the computer's shot");
    side.player.PlayToResult();
    EXPECT_EQ(Now().IsSurrend, GameManager::kSurrenderDeclined);
    ExpectVerdict(side, false);
  });
  EXPECT_EQ(host, guest);
}

TEST(RealTime, ThePlayerWhoIsLeftWinsWhenTheOtherGameIsKilled) {
  PlayTwo([](Side& side) {
    BeginMatch(side);
    side.player.HoleOut();
    FinishHole(side);
    side.Meet();
    if (!side.isHost) std::raise(SIGKILL);
    side.game.Wait(14);
    EXPECT_EQ(Now()._GameStats, State::Play);
    side.game.WaitFor("RivalLeft");
    ExpectVerdict(side, true);
  });
}

TEST(RealTime, NonsenseFromTheRivalIsDroppedAndTheirSilenceEndsTheMatch) {
  PlayTwo([](Side& side) {
    BeginMatch(side);
    if (!side.isHost) {
      const char* const payloads[] = {"{}", "[]", R"({"id":"9","type":"-1","select":"7","power":"99","x":"NaN"})",
                                      R"({"AngleVec":"1e999","Power":"-5","0":"../../scenes/UI","moveend":"True"})"};
      for (const int type : {0, 1, 3, 7, 10, 11, 13, 15, 4096, -1}) {
        for (const char* payload : payloads)
          NetworkManager::Instance()->SendData(static_cast<PROTOCOL>(type), payload, false);
      }
      NetworkManager::Instance()->SendData(PROTOCOL::PROTOCOL_BATTLE_SHOT, payloads[3], false);
      Scenes::Load("UI");  // the session stays open, and says nothing more
      side.game.WaitUntil([] { return NetworkManager::Instance()->_bLostOpponent; }, "the host to leave", 200);
      return;
    }
    side.game.Wait(3);
    EXPECT_EQ(Now()._rivalplayer->ShotCount, 0);
    EXPECT_FALSE(Now().isRivalFinish);
    side.game.WaitUntil([&] { return side.game.SeesText(Localized("Ingame_Lang", "DISCONNECT")); }, "the message", 200);
    side.game.Tap("Ok");
    side.game.WaitForScene("UI");
  });
}

TEST(RealTime, TheLoaderGivesUpOnARivalWhoNeverLoads) {
  PlayTwo([](Side& side) {
    FindEachOther(side);
    if (side.isHost) {
      side.game.WaitForScene("Loading");
      side.game.Wait(24);
      EXPECT_FALSE(side.game.Sees("MessagePopup"));
    } else {
      Scenes::Load("UI");  // the session stays open, and says nothing
      side.game.WaitUntil([] { return NetworkManager::Instance()->_bLostOpponent; }, "the host to leave", 40);
      return;
    }
    EXPECT_EQ(side.game.TextOf("MessagePopup/Message"), Localized("Ingame_Lang", "DISCONNECT"));
    side.game.Tap("MessagePopup/Ok");
    side.game.WaitForScene("UI");
    side.game.Wait(1);
    EXPECT_TRUE(side.game.CanTap("HomePage/Play"));
  });
}

// The guest's line goes dead on her turn, with nothing closed, for longer than the socket waits for the arena's pings.
// She saw no warning, so the game takes its place again, and both finish the same match.
TEST(RealTime, ALineThatFallsSilentForTwentySecondsCostsNoMatch) {
  const auto [host, guest] = PlayTwo([](Side& side) {
    std::shared_ptr<FlakyProxy> line;
    std::jthread revival;
    if (!side.isHost) {
      line = std::make_shared<FlakyProxy>(NetworkManager::_addrLeagueServer);
      NetworkManager::_addrLeagueServer = line->Url();
    }
    BeginMatch(side);
    for (int hole = 0; hole < Common::kMatchHoles; ++hole) {
      if (hole == 1 && !side.isHost) {
        side.player.WaitForTurn();
        line->silent = true;
        revival = std::jthread([line] {
          std::this_thread::sleep_for(std::chrono::seconds(20));
          line->silent = false;
        });
      }
      side.player.HoleOut(hole == 0 && !side.isHost ? 1 : 0);
      FinishHole(side);
    }
    ExpectVerdict(side, side.isHost);
  });
  EXPECT_EQ(host, guest);
}

// One side's line goes down in the very frame in which the other's word that it is ready for the second hole arrives,
// while its own word may still be on its way: what the cut took comes again, and both play on to the same end.
class ALineCutAsBothSayReady : public testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(, ALineCutAsBothSayReady, testing::Bool(),
                         [](const auto& info) { return info.param ? "OnTheHost" : "OnTheGuest"; });

TEST_P(ALineCutAsBothSayReady, CostsNoMatch) {
  const auto [host, guest] = PlayTwo([](Side& side) {
    if (side.isHost == GetParam()) {
      const auto line = std::make_shared<FlakyProxy>(NetworkManager::_addrLeagueServer);
      NetworkManager::_addrLeagueServer = line->Url();
      side.game.frame = [&side, line, down = 0, isCut = false]() mutable {
        const GameManager* match = GameManager::Instance;
        if (!isCut && match && match->CurrentRoundIndex == 1 && PVPManager::Instance()->rivalData.IsStageReady) {
          isCut = true;
          down = 90;
          line->refusing = true;
          line->Cut();
        }
        line->refusing = --down > 0;
        side.Step();
      };
    }
    BeginMatch(side);
    for (int hole = 0; hole < Common::kMatchHoles; ++hole) {
      side.player.HoleOut(hole == 0 && !side.isHost ? 1 : 0);
      FinishHole(side);
    }
    EXPECT_GE(Now().CurrentRoundIndex, 1);
    ExpectVerdict(side, side.isHost);
  });
  EXPECT_EQ(host, guest);
}

}  // namespace
