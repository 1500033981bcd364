// The guest's side of a real-time match, against a host whose events the test writes itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/scene/Template.h"
#include "harness/MatchPlayer.h"
#include "play/course/MoveGimmick.h"
#include "play/course/WindArea.h"
#include "play/director/Director.h"
#include "play/director/Stage.h"
#include "services/Settings.h"

namespace {

using enum PROTOCOL;
using Director::Link;
using State = GameManager::GameState;

// No second game runs here: the test plays the host by handing events straight to the link's
// listener, and plays the guest through the same harness as the other journeys.
class RemoteRival : public testing::Test {
 protected:
  // The change runs after the defaults are set, so a test can overwrite any of them, such as one
  // hole of the list just drawn.
  void Enter(const std::function<void()>& change = [] {}) {
    EnterMatch(game, MatchMode::Stadium, 1, [&] {
      Settings::SetInt("GameType", 1);
      Link().IsHost = false;
      Link().bgObject = StageNameData::Load(1)->DrawHoles();
      // No host is there to report itself ready, so the flag is set by hand; tests that go on to a
      // second hole set it again.
      Link().rivalData.IsStageReady = true;
      change();
    });
  }

  static void Send(PROTOCOL type, const std::string& payload = "{}") {
    Link().listener->OnMatchEvent(type, OV::Data::Reply::Parse(payload));
  }
  static GameManager& Now() { return MatchPlayer::Director(); }

  // The message is a key of the Ingame_Lang table, not the text on screen, and also names the wait
  // if it fails.
  void ExpectAbandoned(const char* message) {
    game.WaitUntil([&] { return game.SeesText(Localized("Ingame_Lang", message)); }, message);
    game.Tap("MessagePopup/Ok");
    game.WaitForScene("UI");
  }

  // Must stay above the player, which takes a reference to it: members are built in the order they
  // are declared.
  Game game;
  MatchPlayer player{game};
};

TEST_F(RemoteRival, EventsThatDoNotFitChangeNothing) {
  Enter([] {
    Link().rivalData.characterId = {999, -1};
    Link().rivalData.characterSkinId = {7};
    Link().rivalData.golfClubId = Link().rivalData.golfBallId = {500};
  });
  player.WaitForTurn();
  // Kept so that the change to golfer 5 below can be shown to have left the same rival standing.
  const Handle<BasePlayer> rival = Now()._rivalplayer;
  // The order matters: the end of a ball follows two shots that must not count, so it has no
  // stroke to finish. As for the shots, 1e30 still fits a float and 1e300 does not, so they try
  // different limits.
  const std::pair<PROTOCOL, const char*> events[] = {
      {PROTOCOL_BATTLE_SHOT, R"({"AngleVec": "315", "Power": "1e30"})"},
      {PROTOCOL_BATTLE_SHOT, R"({"AngleVec": "1e300", "Power": "2000"})"},
      {PROTOCOL_BALL_MOVE_END, R"({"moveend": "True"})"},
      {PROTOCOL_BALLCHARGE, "{}"},
      {PROTOCOL_WINDAREAREADY, R"({"x": "0", "y": "0", "z": "1", "power": "99"})"},
      {PROTOCOL_WINDAREAREADY, R"({"x": "0", "y": "0", "z": "50", "power": "1"})"},
      {PROTOCOL_CHARACTERCHANGE, R"({"select": "5"})"},
      {PROTOCOL_MAGNETICREADY, R"({"type": "9"})"},
      {PROTOCOL_EMOTICONSEND, R"({"id": "40", "type": "-1"})"},
  };
  for (const auto& [type, payload] : events) Send(type, payload);
  game.Wait(2);
  EXPECT_EQ(Now()._rivalplayer.Get(), rival.Get());
  EXPECT_EQ(rival->ShotCount, 0);
  EXPECT_FALSE(rival->IsMagnetic || Now().isRivalFinish || Now().IsWindStage);
}

TEST_F(RemoteRival, ABurstOfShotsCountsEveryStroke) {
  Enter();
  player.WaitForTurn();
  // Nothing waits between the six events, so each shot comes before the last could be played out.
  // The first two balls miss and the third goes in, which makes three strokes and a finished hole.
  for (const char* end : {R"({"moveend": "False"})", R"({"moveend": "False"})", R"({"moveend": "True"})"}) {
    Send(PROTOCOL_BATTLE_SHOT, R"({"AngleVec": "300", "Power": "1500", "superball": "False"})");
    Send(PROTOCOL_BALL_MOVE_END, end);
  }
  game.Wait(3);
  EXPECT_TRUE(Now().isRivalFinish);
  EXPECT_EQ(Now()._rivalplayer->ShotCount, 3);
}

TEST_F(RemoteRival, AShotPutsTheRivalsPlatformsWhereTheSendersWere) {
  Enter();
  player.WaitForTurn();
  Stage& stage = *Now()._Stage;
  // Two platforms on each side, the rival's set going later so that they are out of step.
  static const Template kShuttle =
      Template::FromText(R"({ "template": "Shuttle", "z": 40, "y": 5, "up": 10, "pause": 1 })");
  const auto lay = [](StageZone& zone, std::vector<Handle<MoveGimmick>>& platforms) {
    // The position in the list pairs the platforms: the state under movegimmick0 is checked
    // against the first of the rival's.
    for (int i = 0; i < 2; ++i) platforms.push_back(kShuttle.Instantiate(zone.node)->Get<MoveGimmick>());
  };
  lay(*stage.playerZones, stage.playerMoveGimmicks);
  // This head start leaves the player's platforms about 0.7 seconds into their run and the rival's
  // about 0.3 when the shot is sent.
  game.Wait(0.4f);
  lay(*stage.rivalZones, stage.rivalMoveGimmicks);
  game.Wait(0.3f);
  const auto carriage = [](const Handle<MoveGimmick>& platform) { return platform->moveTransform->LocalPosition(); };
  // If both stood alike already, the comparison after the shot would prove nothing.
  ASSERT_NE(carriage(stage.playerMoveGimmicks[0]), carriage(stage.rivalMoveGimmicks[0]));

  // As the sender writes it: the states with single quotes, one key for each platform.
  nlohmann::json shot = {{"AngleVec", "300"}, {"Power", "1500"}, {"superball", "False"}};
  std::vector<std::string> sent;
  for (int i = 0; i < 2; ++i) {
    // The player's own platforms serve as the sender's. The untouched text is kept for comparison,
    // and only a copy has its quotes changed.
    sent.push_back(stage.playerMoveGimmicks[i]->GetPvPMoveData());
    std::string state = sent.back();
    std::ranges::replace(state, '"', '\'');
    shot[fmt::format("movegimmick{}", i)] = state;
  }
  Send(PROTOCOL_BATTLE_SHOT, shot.dump());
  // Checked with no wait after the shot, so handling the event must itself move the platforms.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(stage.rivalMoveGimmicks[i]->GetPvPMoveData(), sent[i]) << i;
    EXPECT_EQ(carriage(stage.rivalMoveGimmicks[i]), carriage(stage.playerMoveGimmicks[i])) << i;
  }
  game.Wait(1.5f);  // and they go on in step
  EXPECT_LT(glm::distance(carriage(stage.rivalMoveGimmicks[0]), carriage(stage.playerMoveGimmicks[0])), 1e-3f);
}

TEST_F(RemoteRival, ATimeOutThatComesLateDoesNotEndTheNextHole) {
  Enter();
  player.HoleOut();
  Send(PROTOCOL_BATTLE_SHOT, R"({"AngleVec": "300", "Power": "1500"})");
  Send(PROTOCOL_BALL_MOVE_END, R"({"moveend": "True"})");
  game.WaitUntil([] { return Now().CurrentRoundIndex == 1; }, "the second hole");
  // Sent before the host says it is ready for the second hole, so it can only belong to the first.
  Send(PROTOCOL_TIMEOUT);
  Send(PROTOCOL_STAGEREADY);
  Link().rivalData.IsStageReady = true;
  player.WaitForTurn();
  game.Wait(1);
  EXPECT_EQ(Now()._GameStats, State::Play);
  EXPECT_EQ(Now().CurrentRoundIndex, 1);
}

// The host's golfer holes out as the host's clock runs out, and the news comes just after the guest's own clock has:
// the host calls no time on a hole that has ended, so the guest ends it as the host did. A host who says nothing at
// all is waited for only a moment longer.
TEST_F(RemoteRival, AHoleThatEndsOnTheHostAsTheClockRunsOutEndsSoHereToo) {
  Enter();
  player.HoleOut();
  Send(PROTOCOL_BATTLE_SHOT, R"({"AngleVec": "300", "Power": "1500"})");
  // Puts the elapsed time at the limit, so the guest's clock runs out while the rival's ball is
  // still rolling.
  Now()._TimeLimitDuration = Now()._GameTime;
  game.Wait(0.5f);
  Send(PROTOCOL_BALL_MOVE_END, R"({"moveend": "True"})");
  game.WaitUntil([] { return Now().CurrentRoundIndex == 1; }, "the second hole");
  // Just the stroke that was sent: the clock has charged the rival nothing.
  EXPECT_EQ(Now().rivalTotalShotCount, 1);

  Send(PROTOCOL_STAGEREADY);
  Link().rivalData.IsStageReady = true;
  player.WaitForTurn();
  // The same again, but now no event follows, so the guest has to end the hole alone within five
  // seconds.
  Now()._TimeLimitDuration = Now()._GameTime;
  game.WaitUntil([] { return Now()._GameStats == State::ZoneLoading; }, "the guest's own call", 5);
}

TEST_F(RemoteRival, ASurrenderBetweenHolesStartsNoOtherHole) {
  Enter();
  player.WaitForTurn();
  Send(PROTOCOL_TIMEOUT);
  // Lets the timed-out hole close, so that the surrender falls before the second one opens; the
  // round index therefore stays at 0.
  game.Wait(4);
  Send(PROTOCOL_SURREND);
  player.WaitForResult();
  EXPECT_EQ(Now().CurrentRoundIndex, 0);
  EXPECT_EQ(Now()._GameStats, State::Result);
}

TEST_F(RemoteRival, AHoleThatIsNotInOurTableEndsTheMatch) {
  // The bad name is the third hole's, yet the match must be given up without a stroke played on
  // the first two.
  Enter([] { Link().bgObject[2] = "../scenes/Boot"; });
  ExpectAbandoned("COURSE_MISSING");
}

TEST_F(RemoteRival, AShootOutTargetThatTheMapCannotHaveEndsTheMatch) {
  Enter();
  player.WaitForTurn();
  Send(PROTOCOL_SHOOTOUTREADY,
       fmt::format(R"({{"mapname": "{}", "maptype": "1", "index": "99"}})", Now()._stageData->shootoutname[0]));
  ExpectAbandoned("COURSE_MISSING");
}

TEST_F(RemoteRival, OneWhoLeftBeforeTheSceneLeavesAWayOut) {
  // No turn is awaited afterwards, since the rival is gone before play and the message is all that
  // is expected.
  Enter([] { NetworkManager::Instance()->_bLostOpponent = true; });
  ExpectAbandoned("DISCONNECT");
}

}  // namespace
