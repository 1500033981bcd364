// The developer's scenes, opened as `tandrel --scene NAME` opens them, and driven through their buttons.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/Items.h"
#include "devtools/Loadout.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "foundation/Dates.h"
#include "foundation/LocalizationController.h"
#include "foundation/qxJsonTable.h"
#include "harness/Lobby.h"
#include "harness/MatchPlayer.h"
#include "net/api/HttpRequest.h"
#include "net/match/NetworkManager.h"
#include "play/director/GameManager.h"
#include "play/director/PlayerDataController.h"
#include "play/shot/SlingShotInput.h"
#include "services/Device.h"
#include "services/Settings.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;

void TapTimes(Game& game, const std::string& path, int times) {
  for (int tap = 0; tap < times; ++tap) game.Tap(path);
}

TEST(DevScenes, OnlyAPlainNameOfAShippedSceneCanBeStartedIn) {
  Game game;  // for the assets
  // The rows with a slash are refused even when, as in "../scenes/Boot", the part after the last
  // slash is a known scene. The empty name is a row of its own, because a lookup that only joins
  // folder and name could take it for the folder itself.
  const struct {
    const char* name;
    bool known;
  } cases[] = {{"DevLoadout", true},      {"Boot", true},         {"Nowhere", false}, {"", false},
               {"../scenes/Boot", false}, {"dev/DevPanel", false}};
  for (const auto& [name, known] : cases) EXPECT_EQ(Application::HasScene(name), known) << name;
}

TEST(DevScenes, TheTextSceneFormatsARowOfItsTable) {
  Game game;
  game.Open("DevText");
  game.Wait(0.2f);
  const std::string shown = game.TextOf("Screen/Test");
  EXPECT_EQ(shown, Localized("Main_Lang", "SPECIAL_OFFER_DES_1", 2));
  // Comparing with Localized alone would also pass if the number were dropped on both sides, so
  // the 2 itself is looked for in the text.
  EXPECT_THAT(shown, testing::HasSubstr("2"));
}

// Without an account, the chosen golfer, club and ball play a stage, and the dials keep to their bounds.
TEST(DevScenes, TheLoadoutPanelKeepsItsBoundsAndPlaysWhatWasChosen) {
  Game game;
  // Stored before the scene opens, because the first dial has to show this value without a tap.
  Settings::SetInt("StageNumber", 2);
  game.Open("DevLoadout");
  EXPECT_EQ(game.TextOf("Dial0/Value0"), "2") << "the stage stored last";
  // All rows turn the same open panel, so each starts where the last row for its dial ended. Dial
  // 1 is pushed 14 up and stops at 11, then 8 down leaves 3. Dial 3 stops at 24, and 19 down
  // leaves 5. The order of rows with the same dial therefore matters.
  const struct {
    int dial, taps;
    bool up;
    const char* shown;
  } turns[] = {
      {0, 3, false, "0"},   // the stage stops at 0
      {0, 1, true, "1"},    //
      {1, 14, true, "11"},  // golfers 0 to 11
      {1, 8, false, "3"},   //
      {2, 1, false, "1"},   // levels 1 to 7
      {2, 9, true, "7"},    //
      {3, 26, true, "24"},  // clubs and balls 0 to 24
      {3, 19, false, "5"},  //
      {4, 2, true, "3"},    //
      {5, 1, false, "0"},   //
      {5, 4, true, "4"},    //
      {6, 1, true, "2"},
  };
  for (const auto& [dial, taps, up, shown] : turns) {
    // The dial's number comes twice in the path of its label, as in "Dial3/Value3".
    const std::string name = "Dial" + std::to_string(dial);
    TapTimes(game, name + (up ? "/Up" : "/Down"), taps);
    EXPECT_EQ(game.TextOf(name + "/Value" + std::to_string(dial)), shown) << name;
  }

  game.Tap("Save");
  // The text is compared whole, so the order of the keys and the quotes around the numbers count
  // too. The values are those that dials 1 to 6 were left at: 3, 7, 5, 3, 4 and 2.
  EXPECT_EQ(Settings::GetString("PlayerInfor"),
            R"({"CharacterType":"3","CharacterLevel":"7","GolfStickType":"5","GolfStickLevel":"3",)"
            R"("GolfBallType":"4","GolfBallLevel":"2"})");
  // Dial 0 is saved under its own key. It began at 2, stopped at 0 after three taps down and went
  // up once, so the 1 shows that saving replaced the stored 2.
  EXPECT_EQ(Settings::GetInt("StageNumber"), 1);

  EXPECT_FALSE(game.Sees("Match")) << "without an account there is nobody to match";
  game.Tap("Play");
  game.WaitForScene("GameScene");
  // An ASSERT, so that a missing controller ends the test before the pointer below is read.
  ASSERT_TRUE(PlayerDataController::isInstanceAlive());
  const PlayerDataController* player = PlayerDataController::instance();
  EXPECT_EQ(player->SelectCharacter, 3);
  EXPECT_EQ(player->GolfStickType, 5);
  EXPECT_EQ(player->GolfBallLevel, 2);
}

// The older fixed strings follow the device, whatever the player chose: a French phone reads them in French.
TEST(DevScenes, AMatchFillsTheOlderStringsInTheDevicesLanguageUnderTheFrameTime) {
  Game game;
  Device::SetLocale("fr_FR");
  game.Open("DevLoadout");
  // The whole text has to fit: one decimal for the milliseconds and none for the rate, as in "16.7
  // ms (60 fps)".
  EXPECT_THAT(game.TextOf("FrameTime"), testing::MatchesRegex("[0-9]+\\.[0-9] ms \\([0-9]+ fps\\)"));
  // Heights grow upwards, so max.y is the top of each box and the difference is the gap between
  // them, which may be 7 to 9.
  const float edge = Canvas::BoundsOf(Scenes::FindNode("Screen")).max.y;
  EXPECT_NEAR(edge - Canvas::BoundsOf(game.WaitFor("FrameTime")).max.y, 8, 1) << "just under the top edge";
  game.Tap("Play");
  game.WaitForScene("GameScene");
  game.Wait(0.2f);
  // A missing node or label gives "(none)", so the check fails with a readable text and no null
  // pointer is followed.
  const auto textUnder = [](const char* path) {
    const Node* node = Scenes::FindNode(path);
    const Text* label = node ? node->GetInChildren<Text>(true) : nullptr;
    return label ? label->GetText() : std::string("(none)");
  };
  // The French words are written out once to pin the language. The two checks after it only
  // compare labels with the table, and would agree in any language.
  EXPECT_EQ(LocalizationController::localData().TapToContinue, "Touchez pour continuer");
  EXPECT_EQ(textUnder("Result/TapToContinue"), LocalizationController::localData().TapToContinue);
  EXPECT_EQ(textUnder("Bonus/Clear"), LocalizationController::localData().Clear);
}

TEST(DevScenes, TheTestCardListsTheLoadoutAsTextsInItsOrder) {
  // The values take in both ends of the panel's ranges: club 0 must appear as "0" and not be left
  // out, and ball 24 is the highest that a dial reaches.
  const Loadout chosen{
      .character = 3, .characterLevel = 2, .club = 0, .clubLevel = 7, .ball = 24, .ballLevel = 1, .stage = 5};
  EXPECT_EQ(chosen.MatchCard(),
            R"({"nick":"","level":"1","guildId":"","guildName":"","tier":"","tierId":"","CharacterType":"3",)"
            R"("CharacterLevel":"2","GolfStickType":"0","GolfStickLevel":"7","GolfBallType":"24","GolfBallLevel":"1",)"
            R"("StageNumber":"5"})");
}

// Counts the requests sent from SetUp on, which runs once the game member has been built. The
// count is not reset within a test, so whatever a test sends before RunTheCalls is part of its
// total.
class TestCalls : public testing::Test {
 protected:
  void SetUp() override {
    OV::Http::HttpRequest::requestSent.Connect([this] { ++requests; });
  }
  // The signal is static and outlives the fixture, while its handler holds `this`. It has to be
  // cleared before the fixture goes, or a later request would write into a dead object.
  void TearDown() override { OV::Http::HttpRequest::requestSent.Clear(); }

  void RunTheCalls() {
    game.Open("DevServer");
    game.WaitUntil([&] { return game.TextOf("Progress") == "17 / 17"; }, "the last call");
    // A request sent after the last call has half a second to show up in the count.
    game.Wait(0.5f);
  }

  Game game;
  int requests = 0;
};

TEST_F(TestCalls, ANewDeviceMakesAnAccountAndRunsEveryListCall) {
  RunTheCalls();
  EXPECT_EQ(requests, 18) << "the version check and seventeen calls";
  const std::string nick = Settings::GetString("NICK");
  EXPECT_THAT(nick, testing::MatchesRegex("Player[0-9]{5}"));
  EXPECT_FALSE(NetworkManager::_userKey().empty());
  // The name kept on the device and the one in the player's record must be the same.
  EXPECT_EQ(game.Player()["nick"], nick);
  EXPECT_FALSE(OV::Data::CharacterList::list.empty());
}

TEST_F(TestCalls, AnAccountOnTheDeviceOnlyLogsIn) {
  Lobby::SignUpRegular(game);
  RunTheCalls();
  // One fewer than the 18 of a new device, though the progress still ends at 17 of 17.
  EXPECT_EQ(requests, 17);
  EXPECT_EQ(Settings::GetString("NICK"), Lobby::kNick);
  const int golfer = game.Player()["equipped"][0];  // an id that the player lacks is refused, and the run goes on
  EXPECT_GE(golfer, 1);
  EXPECT_LT(golfer, std::ssize(OV::Data::CharacterList::list)) << "any but the last";
}

TEST_F(TestCalls, AFailedVersionCheckStopsTheRun) {
  // Changed before the scene opens, so the very first request goes to a port where normally
  // nothing listens.
  NetworkManager::_addrGameServer = "http://127.0.0.1:1";
  game.Open("DevServer");
  game.WaitUntil([&] { return game.TextOf("Progress") == "Version check: 100"; }, "the failure");
  // With a second more to run, a count still at 1 shows that neither a retry nor the next call
  // followed the failure.
  game.Wait(1);
  EXPECT_EQ(requests, 1);
}

TEST_F(TestCalls, TheTestCardFindsAMatchInTheArena) {
  Lobby::SignUpRegular(game);
  RunTheCalls();
  game.Tap("Match");
  EXPECT_TRUE(game.Sees("MathcingPanel"));
  game.WaitUntil([] { return NetworkManager::IsAIBattle(); }, "the computer, as nobody else seeks a match", 60);
  game.WaitUntil([&] { return !game.Sees("MathcingPanel"); }, "the spinner to go once the rival is found");
  EXPECT_EQ(game.Player()["battleStadium"], 1);
  // Comes to 12380. It holds only if the calls run beforehand left the starting 12480 unchanged on
  // balance.
  EXPECT_EQ(game.Player()["gold"], 12480 - 100) << "the first stadium's fee, in gold";
}

// The developer's panel lies over every match of the real game.
TEST(DevScenes, TheMatchPanelGivesGoldShowsAnAdChangesTheStageAndResetsTheSettings) {
  Game game;
  // With the tutorial step at 0 the scene leads straight into a match. PlayToTheDailyGift leaves
  // the step alone, and the same scene takes it to the lobby.
  Lobby::SignUpRegular(game, [](json& player) { player["tutorialStep"] = 0; });
  game.Open("DevMatch");
  game.WaitForScene("GameScene");
  game.Tap("OpenDevPanel");
  EXPECT_EQ(game.TextOf("Tools/StageNumberLabel"), "1");
  // This panel stops at 1, while the stage dial of the loadout goes down to 0. Three taps up from
  // 1 then give 4.
  game.Tap("Tools/Down");
  EXPECT_EQ(game.TextOf("Tools/StageNumberLabel"), "1") << "no stage below 1";
  TapTimes(game, "Tools/Up", 3);
  EXPECT_EQ(game.TextOf("Tools/StageNumberLabel"), "4");

  game.Tap("Tools/Max gold");
  EXPECT_EQ(Settings::GetInt("Gold"), 99999);
  // The running match keeps a count of its own beside the stored setting, and both have to change.
  EXPECT_EQ(GameManager::Instance->CurrentCoinCount, 99999);
  game.Tap("Tools/Sling off");
  // The value runs against the button's name: off is 1 and on is 0.
  EXPECT_EQ(GameManager::Instance->_ssi->devControllerType, 1);
  game.Tap("Tools/Sling on");
  EXPECT_EQ(GameManager::Instance->_ssi->devControllerType, 0);

  game.Tap("Tools/Interstitial");
  game.WaitFor("TestAdSheet");
  game.Tap("TestAdSheet/Skip");
  game.Wait(0.5f);

  game.Tap("Tools/Start");
  EXPECT_EQ(Settings::GetInt("StageNumber"), 4);
  game.WaitForScene("GameScene");
  // The match has started afresh, so the panel has to be opened again before its label can be
  // read.
  game.Tap("OpenDevPanel");
  EXPECT_EQ(game.TextOf("Tools/StageNumberLabel"), "4") << "read again as the match starts";

  game.Tap("Tools/Reset settings");
  // The fallback of -1 tells a removed key from one that was merely set to 0.
  EXPECT_EQ(Settings::GetInt("StageNumber", -1), -1);
  EXPECT_EQ(Settings::GetInt("Gold", -1), -1);
}

// Plays the day's first developer match to its result, where the gift is offered, and gives the gold stored before it.
int PlayToTheDailyGift(Game& game, MatchPlayer& player) {
  Lobby::SignUpRegular(game);
  game.Open("DevMatch");
  game.WaitForScene("UI");
  // Yesterday's date makes today's gift due. Today's date is what taking the gift stores, and
  // would keep the popup away.
  EnterMatch(game, MatchMode::Stadium, 1,
             [] { Settings::SetString("DailyReward", Dates::ToText(Dates::Now() - 24h, "%Y/%m/%d")); });
  EXPECT_FALSE(game.Sees("DailyRewardPopup")) << "not while the match is played";
  player.PlayToResult();
  game.WaitFor("DailyRewardPopup/Get");
  // Read after the result, so gold stored during the match is already in it and the callers can
  // expect exactly 1000 more.
  return Settings::GetInt("Gold");
}

// The day's gold gift has its place on the developer's panel, which shows the gold it keeps on the device.
TEST(DevScenes, TheMatchPanelOffersTheDaysGoldGiftAfterTheResultAndShowsItsGold) {
  Game game;
  ScriptRival({"Bad"});
  MatchPlayer player(game);
  const int gold = PlayToTheDailyGift(game, player);
  game.Tap("DailyRewardPopup/Get");
  game.WaitUntil([&] { return !game.Sees("DailyRewardPopup"); }, "the board to slide away");
  EXPECT_EQ(Settings::GetInt("Gold"), gold + 1000);
  EXPECT_EQ(Settings::GetString("DailyReward"), Dates::ToText(Dates::Now(), "%Y/%m/%d")) << "and not again today";
  game.Tap("OpenDevPanel");
  EXPECT_EQ(game.TextOf("Tools/Gold/Value"), std::to_string(gold + 1000));
  game.Tap("Tools/Max gold");
  // The label is read one frame after the tap, unlike the settings, which are read at once.
  game.Step();
  EXPECT_EQ(game.TextOf("Tools/Gold/Value"), "99999");
}

// The gift's gold is the player's from the tap: going away at once, while it still flies, keeps it on the device.
TEST(DevScenes, TheDailyGoldGiftTakenJustBeforeALongAbsenceIsKept) {
  Game game;
  ScriptRival({"Bad"});
  MatchPlayer player(game);
  const int gold = PlayToTheDailyGift(game, player);
  game.Tap("DailyRewardPopup/Get");
  // Nothing waits between the tap and this, so the gold must be stored by the tap itself and not
  // when the coins land. Three minutes away is enough to bring the game back through its boot
  // scene.
  game.Minimise(180s);
  EXPECT_EQ(Scenes::Current(), "Boot");
  EXPECT_EQ(Settings::GetInt("Gold"), gold + 1000);
}

}  // namespace
