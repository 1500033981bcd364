/*
 * Plays matches in a simulated game and checks what the match screen shows and which state the
 * match is in. A test enters a match, waits for the player's turn, then taps nodes by path as a
 * player would, or calls the match or its HUD directly to reach a rare moment. Waits and steps
 * move the game on, so their lengths are part of what is tested. Account and battle result values
 * are static: tests overwrite them once the match is running and before the step that depends on
 * them, so the order of those lines matters.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/Account.h"
#include "data/Chapter.h"
#include "data/MatchResults.h"
#include "data/Skill.h"
#include "data/Tour.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "foundation/effects/RandomGemEffect.h"
#include "harness/MatchPlayer.h"
#include "play/director/Director.h"
#include "play/shot/PredictionManager.h"
#include "play/ui/PlayScoreBoard.h"
#include "play/ui/TourContinuePanel.h"
#include "services/Settings.h"

using Director::Hud;
using Item = ItemButton::Type;
using State = GameManager::GameState;

namespace {

// The player is built from the game, so the game must stay declared first: members are initialised
// in the order of declaration.
struct MatchDisplay : testing::Test {
  Game game;
  MatchPlayer player{game};

  // Static, so that the lambdas without captures in the table of items can call them. Golfer()
  // follows the match's pointer on each call, so it still gives the current golfer after a change.
  static GameManager& Match() { return MatchPlayer::Director(); }
  static BasePlayer& Golfer() { return *Match()._player; }

  // Spends an item the way a player does, by its button and then the offer's confirmation. The
  // button must be gone 0.3 s later, so each call also checks that the item is spent.
  void Use(const std::string& button) {
    game.Tap(button);
    game.Tap("ItemOffer/Use");
    game.Wait(0.3f);
    EXPECT_FALSE(game.Sees(button));
  }

  // As if the roulette had just given it.
  void Win(Item item) {
    // The whole list is replaced, so just one item is handed out and the tests find it under
    // Items/Prize0.
    OV::Data::Skill::skills = {static_cast<int>(item)};
    Hud().CloseSpin();
  }

  void StartTour() {
    Settings::SetInt("GamePlayTuto", 1);
    Settings::SetInt("Wind", 1);
    EnterMatch(game, MatchMode::Tour);
    player.WaitForTurn();
  }
};

}  // namespace

TEST_F(MatchDisplay, EachOfTheThirteenItemsTakesEffectAndIsSpent) {
  StartTour();
  // These eight take effect without a stroke, so they can share one turn. The order of the last
  // two matters: the counts add up, 2 after SuperBall and 2 + 3 = 5 after SuperBall3.
  const struct {
    Item item;
    std::function<bool()> works;
  } cases[] = {
      {Item::Meditation, [] { return Golfer().IsMediation; }},
      {Item::PowerShot, [] { return Golfer().IsPowerShot; }},
      {Item::FocusShot, [] { return Golfer().IsFocus; }},
      {Item::LogLine, [] { return PredictionManager::instance()->maxIterations == 90; }},
      {Item::BallonIgnore, [] { return Match()._playerBall->IsBallonIgnore; }},
      {Item::BallRush, [] { return Match()._playerBall->IsWindIgnore; }},
      {Item::SuperBall, [] { return Golfer().SuperBallCount == 2; }},
      {Item::SuperBall3, [] { return Golfer().SuperBallCount == 5; }},
  };
  for (const auto& [item, works] : cases) {
    SCOPED_TRACE(ItemButton::NameOf(item));
    // The effect must be absent first, or the check after use would prove nothing about the item.
    EXPECT_FALSE(works());
    Win(item);
    Use("Items/Prize0");
    EXPECT_TRUE(works());
    EXPECT_EQ(game.TextOf("ItemToast"), ItemButton::DescriptionOf(item));
  }
  // The item's notice has slid in from the left to its place, rests there, then slides back out and hides.
  const Node* toast = game.Find("ItemToast");
  ASSERT_NE(toast, nullptr);
  // Counted from the last use, with the 0.3 s inside Use: at 1.3 s the notice rests in its place,
  // and at 3.3 s it has gone.
  game.Wait(1);
  EXPECT_NEAR(toast->LocalPosition().x, 0, 1);
  game.Wait(2);
  EXPECT_FALSE(game.Sees("ItemToast"));
  EXPECT_LT(toast->LocalPosition().x, -1500);

  Win(Item::ReBallShot);
  game.Wait(0.1f);
  EXPECT_FALSE(game.CanTap("Items/Prize0")) << "there is no shot to repeat yet";
  // One stroke gives the item something to repeat. Using it then plays the ball by itself, so no
  // stroke is made here before the wait for rest, and the count goes from 1 to 2.
  player.Miss();
  player.WaitForTurn();
  EXPECT_FALSE(game.Sees("ArmedItem"));
  Use("Items/Prize0");
  player.WaitForRest();
  player.WaitForTurn();
  EXPECT_EQ(Golfer().ShotCount, 2);

  // Takes one stroke back, 2 to 1, and the board must follow the golfer's count.
  Win(Item::BallCharge);
  Use("Items/Prize0");
  EXPECT_EQ(Golfer().ShotCount, 1);
  EXPECT_EQ(game.TextOf("SoloBoard/Score"), "1");

  Win(Item::Remote);
  Use("Items/Prize0");
  EXPECT_TRUE(game.Sees("ArmedItem"));

  // The check at the top of the second round also covers the first magnet: its effect must have
  // ended with the stroke played after it.
  for (const Item magnet : {Item::Magnetic, Item::BigMagnetic}) {
    EXPECT_FALSE(Golfer().IsMagnetic);
    Win(magnet);
    Use("Items/Prize0");
    game.Wait(3);
    EXPECT_TRUE(Golfer().IsMagnetic);
    player.Miss();
    player.WaitForTurn();
  }
}

TEST_F(MatchDisplay, ASpentItemStaysSpentButANewPrizeIsFresh) {
  StartTour();
  // Closing the offer must not spend the skill: Use has to find the same button again right after.
  game.Tap("Items/Skill0");
  game.Tap("ItemOffer/Close");
  Use("Items/Skill0");
  Win(Item::FocusShot);
  Use("Items/Prize0");
  Director::Stats().WorldAbilitySet();  // as at each READY
  EXPECT_FALSE(game.Sees("Items/Skill0"));
  EXPECT_FALSE(game.Sees("Items/Prize0"));

  // The new prize lands in the slot that was just spent, so winning has to clear that slot's spent
  // mark, or setting the abilities again would hide it.
  Win(Item::PowerShot);
  Director::Stats().WorldAbilitySet();
  EXPECT_TRUE(game.Sees("Items/Prize0"));
}

TEST_F(MatchDisplay, ChangingTheGolferPausesATourAndBringsThatGolfersSkill) {
  StartTour();
  game.Tap("ChangeGolfer");
  game.Tap("GolferChange/Slot3");
  EXPECT_EQ(Match()._GameStats, State::Pause);
  game.Tap("GolferChange/Close");
  EXPECT_EQ(Director::Stats().worldSelectCharacter, 1);

  // The same slot is picked again, so the only difference from the first visit is Confirm instead
  // of Close. Slot3 is entry 2 of the deck list, since the slots count from one.
  game.Tap("ChangeGolfer");
  game.Tap("GolferChange/Slot3");
  game.Tap("GolferChange/Confirm");
  EXPECT_EQ(Match()._GameStats, State::Play);
  EXPECT_EQ(Match()._player, Match()._playerDeckList[2]);
  EXPECT_EQ(Hud().AbilityItemBTN[0]->itemType, Item::PowerShot);
  EXPECT_FALSE(game.Sees("ChangeGolfer"));
}

TEST_F(MatchDisplay, EmoticonsCoolDownAndAPopupClosedAfterTheTimeOutRestartsNothing) {
  EnterMatch(game, MatchMode::Stadium);
  player.WaitForTurn();
  game.Tap("Emoticons/Chat");
  EXPECT_FALSE(game.Sees("Emoticons/Set1")) << "that set is not owned";
  game.Tap("Emoticons/Picture2");
  // The label reads 2 at 2.5 s after the tap, and at 5.1 s the pictures can be tapped again.
  game.Wait(2.5f);
  EXPECT_TRUE(game.Sees("PlayerEmote/Face"));
  EXPECT_EQ(game.TextOf("CoolDown"), "2");
  EXPECT_FALSE(game.CanTap("Emoticons/Picture0"));
  game.Wait(2.6f);
  EXPECT_TRUE(game.CanTap("Emoticons/Picture0"));
  game.Tap("Emoticons/Close");

  // The popup is left open with another golfer picked while the clock runs down.
  game.Tap("ChangeGolfer");
  game.Tap("GolferChange/Slot2");
  game.WaitFor("Countdown", 60);
  EXPECT_EQ(game.TextOf("Countdown"), "10");
  game.WaitFor("TimeOut");
  // The popup may already have closed with the time-out. If it is still there, confirming must
  // neither resume play nor bring in the picked golfer, so the selection stays 1.
  if (game.Sees("GolferChange")) game.Tap("GolferChange/Confirm");
  EXPECT_EQ(Match()._GameStats, State::ZoneLoading);
  EXPECT_EQ(Director::Stats().worldSelectCharacter, 1);
}

TEST_F(MatchDisplay, ARefusedReportShowsItsErrorAndNoRewards) {
  EnterMatch(game, MatchMode::Stadium);
  player.WaitForTurn();
  OV::Data::BattleResult::reward = 777;  // an earlier match's
  // Changed only after the match has been entered, so that the match starts normally and just its
  // report is refused.
  game.EditPlayer([](nlohmann::json& saved) { saved["battleStadium"] = 0; });
  Match().rivalTotalShotCount = 9;
  Match().GameResult();
  game.WaitFor("MessagePopup");
  // Leaves time for winnings that would appear late, such as the stale 777.
  game.Wait(5);
  EXPECT_FALSE(game.Sees("Winnings"));
  game.Tap("MessagePopup/Ok");
  game.WaitForScene("UI");
}

TEST_F(MatchDisplay, TheClockCountsTheLastTenSecondsAndTheWindShowsItsWholeStrength) {
  EnterMatch(game, MatchMode::Stadium);
  player.WaitForTurn();
  // Ten is the first second counted in figures: 11 still shows the dial, 10 replaces it. A time
  // below zero reads 0.
  Hud().TimerLabelUpdate(11);
  EXPECT_FALSE(game.Sees("Countdown"));
  EXPECT_TRUE(game.Sees("Dial/Round"));
  Hud().TimerLabelUpdate(10);
  EXPECT_EQ(game.TextOf("Countdown"), "10");
  EXPECT_FALSE(game.Sees("Dial/Round"));
  Hud().TimerLabelUpdate(-3);
  EXPECT_EQ(game.TextOf("Countdown"), "0");

  const auto arrow = [&](const std::string& path) -> const Node& { return *game.Find(path + "/Arrow"); };
  // The label drops the fraction towards zero, so 2.9 reads 2 and -2.9 reads -2, not -3. Calm is
  // decided by the direction: a zero vector hides the label and lowers the arrow even with a power
  // of 4.
  const struct {
    Vec3 direction;
    float power;
    const char* label;  // none for a calm
    float turn, height;
  } winds[] = {{-kForward, 2.9f, "2", 135, 12},
               {kForward, -2.9f, "-2", 315, 12},
               {-kUp, 1, "1", 180, 12},
               {Vec3(0), 4, nullptr, 0, -32}};
  for (const auto& [direction, power, label, turn, height] : winds) {
    // The turn differs in every row, so it is enough to tell which wind failed.
    SCOPED_TRACE(turn);
    Hud().ShowWindUI(true, direction, power);
    EXPECT_NEAR(arrow("Wind").LocalEuler().z, turn, 0.01f);
    EXPECT_EQ(arrow("Wind").LocalPosition().y, height);
    EXPECT_EQ(game.Sees("Wind/Power"), label != nullptr);
    if (label) EXPECT_EQ(game.TextOf("Wind/Power"), label);
  }
  Hud().ShowWindPowerAlert(kUp, 3, 5);
  EXPECT_EQ(game.TextOf("WindAlert/Power"), "");
  EXPECT_NEAR(arrow("WindAlert").LocalEuler().z, 0, 0.01f);
}

TEST_F(MatchDisplay, ABoardShowsTheHolesLivesAndWarnsAtTheLastOne) {
  EnterMatch(game, MatchMode::Stadium);
  player.WaitForTurn();
  PlayScoreBoard& board = *Hud().playScoreBoard;
  const Animator& warning = *game.Find("PlayerBoard/Lives")->Get<Animator>();
  // Counts the visible nodes among Life0 to Life9: with no part the places themselves, with /Ball
  // the balls still in them.
  const auto count = [&](const char* part) {
    int n = 0;
    for (int i = 0; i < 10; ++i) n += game.Sees(Format("PlayerBoard/Life{0}{1}", i, part));
    return n;
  };
  board.InitLife(3);
  EXPECT_EQ(count(""), 3);
  // With three lives the valid indices are 0 to 2, so none of these may take a ball or start the
  // warning.
  for (const int beyond : {3, 9, 10, -1}) board.MinusLife(beyond);
  EXPECT_EQ(count("/Ball"), 3);
  EXPECT_FALSE(warning.IsPlaying());
  // Ball 2 was not taken before, so two balls are still shown, yet the warning starts: it does not
  // wait until a single ball is left on show.
  board.MinusLife(1);
  EXPECT_EQ(count("/Ball"), 2);
  EXPECT_TRUE(warning.IsPlaying());
  board.InitLife(1);  // a new hole of one ball begins calm
  EXPECT_EQ(count("/Ball"), 1);
  EXPECT_FALSE(warning.IsPlaying());
}

TEST_F(MatchDisplay, TheFirstToHoleOutSeesBothBonusesInTurnAndTheSecondOnlyOne) {
  // Joins every title in view, so a match with "First" also proves that the others are hidden; two
  // at once would read "FirstClear".
  const auto titles = [&] {
    std::string shown;
    for (const char* title : {"First", "Clear", "HoleIn"})
      shown += game.Sees(Format("Banners/Bonus/{0}", title)) ? title : "";
    return shown;
  };
  // The banner's clip pops its star once it has grown in, and each coin rises 50 from the same place.
  const auto popped = [&] {
    // A coin starts at 14 and ends at 14 + 50 = 64. If the second banner started where the first
    // one left its coin, it would end at 114.
    const Node *star = game.Find("Banners/Bonus/Star/Shine"), *coin = game.Find("Banners/Bonus/Star/Coin");
    return star && coin && star->LocalScale().x == 1.2f && coin->LocalScale().x == 2 && coin->LocalPosition().y == 64;
  };
  EnterMatch(game, MatchMode::Stadium);
  player.WaitForTurn();
  // Timeline from the call: no star at 0.15 s, First with its star at 0.3 s, Clear at 1.8 s,
  // nothing at 3.4 s. Without the first bonus, Clear is alone and gone by 2.4 s.
  Hud().ShowFirstGoalBonusLabel(true);
  game.Wait(0.15f);
  EXPECT_FALSE(game.Sees("Banners/Bonus/Star/Shine"));
  game.Wait(0.15f);
  EXPECT_EQ(titles(), "First");
  EXPECT_TRUE(game.Sees("Banners/Bonus/Star/Shine"));
  game.Wait(1.5f);
  EXPECT_EQ(titles(), "Clear");
  EXPECT_TRUE(popped());
  game.Wait(1.6f);
  EXPECT_FALSE(game.Sees("Banners/Bonus"));
  Hud().ShowFirstGoalBonusLabel(false);
  game.Wait(1.8f);
  EXPECT_EQ(titles(), "Clear");
  EXPECT_TRUE(popped());
  game.Wait(0.6f);
  EXPECT_FALSE(game.Sees("Banners/Bonus"));
}

TEST_F(MatchDisplay, ATourHoleInShowsOnlyTheTourBonus) {
  StartTour();
  // The flag is true as for a first goal in a stadium, yet a tour must show its own bonus instead.
  Hud().ShowFirstGoalBonusLabel(true);
  game.Wait(0.3f);
  EXPECT_TRUE(game.Sees("Banners/Bonus/HoleIn"));
  EXPECT_FALSE(game.Sees("Banners/Bonus/First"));
  EXPECT_EQ(game.TextOf("Banners/Bonus/Value"), Format("+{0}", OV::Data::Tour::currentTour->holein));
  game.Wait(2.3f);
  EXPECT_FALSE(game.Sees("Banners/Bonus"));
}

TEST_F(MatchDisplay, AtTheTopLevelTheBarStaysFullAndNoLevelIsGained) {
  using OV::Data::Account;
  EnterMatch(game, MatchMode::Stadium);
  player.WaitForTurn();
  Account::maxExp = 0;  // the last level has no next one
  const std::string level = std::to_string(Account::level);
  Match().rivalTotalShotCount = 9;
  Match().GameResult();
  game.WaitFor("Result/TapToContinue");
  // Without a gain, the missing level-up below would pass for the wrong reason.
  ASSERT_GT(OV::Data::BattleResult::exp, 0);
  game.Wait(6);
  EXPECT_FALSE(game.Sees("LevelUp"));
  EXPECT_EQ(game.TextOf("Counters/Level"), level);
  // With a maximum of 0 there is no share to work out, so the bar has to be full by rule.
  EXPECT_EQ(game.Find("Counters/Exp/Fill")->Get<Image>()->fill, 1);
}

// A lost first match earns 8 of the 60 points: the bar must show them beside the level's star, and the gain must say
// that it is points, not levels.
TEST_F(MatchDisplay, ASmallGainOfPointsShowsInTheBarAndSaysWhatItIs) {
  using OV::Data::Account;
  EnterMatch(game, MatchMode::Stadium);
  player.WaitForTurn();
  Account::exp = 0;
  Match().playerTotalShotCount = 9;
  Match().rivalTotalShotCount = 3;
  Match().GameResult();
  game.WaitFor("Result/TapToContinue");
  const int gain = OV::Data::BattleResult::exp;
  ASSERT_GT(gain, 0);
  // Keeps the case a small one: 8 of 60 passes, as 8 * 4 = 32.
  ASSERT_LT(gain * 4, Account::maxExp);  // a quarter of the bar or less
  game.Wait(2);
  EXPECT_EQ(game.TextOf("Counters/ExpGain"), Format("+{0}", gain));
  const Node* fill = game.Find("Counters/Exp/Fill");
  const Node* star = game.Find("Counters/Star");
  // Both edges are compared in world space because each node's rectangle is given in its own
  // coordinates.
  const float fillLeft = fill->ToWorld(Vec3(fill->LocalRect().min, 0)).x;
  const float filledTo = fillLeft + fill->Size().x * fill->Get<Image>()->fill;
  EXPECT_GE(fillLeft, star->ToWorld(Vec3(star->LocalRect().max, 0)).x - 8);  // the star's tip may touch it
  // The filled length is the width times the fill. At 8 of 60 the fill is about 0.13, so more than
  // 12 needs a bar wider than 90.
  EXPECT_GT(filledTo - fillLeft, 12);
}

TEST_F(MatchDisplay, NoRewardSendsMoreThanAHundredIconsFlying) {
  using OV::Data::Account;
  EnterMatch(game, MatchMode::Stadium);
  player.WaitForTurn();
  // One assignment sets the saved player and the running account to the same level, so the two
  // agree when the match is reported.
  game.EditPlayer([](nlohmann::json& saved) { saved["level"] = Account::level = 2; });
  Account::exp = Account::maxExp - 1;
  // Cleared so that a value above 0 can only mean that the reply has come.
  OV::Data::BattleResult::exp = 0;
  Match().rivalTotalShotCount = 9;
  Match().GameResult();
  game.WaitUntil([] { return OV::Data::BattleResult::exp > 0; }, "the report's reply");
  // Must sit between the reply, which would overwrite it, and the level-up popup, which pays it
  // out.
  OV::Data::BattleResult::levelReward = {OV::Data::RewardType::Gem, 5000};
  game.WaitFor("LevelUp");
  game.Wait(2.3f);
  int flying = 0;
  for (const RandomGemEffect* icon : Hud().node->GetAllInChildren<RandomGemEffect>())
    flying += icon->node->name == "FlyingGem";
  // A reward of 5000 reaches the limit, so the count is exactly 100 while the icons are in the
  // air.
  EXPECT_EQ(flying, 100);
}

TEST_F(MatchDisplay, AMatchOverBeforeItsGoIsNotStartedByIt) {
  EnterMatch(game, MatchMode::Stadium);
  const std::string ready = Localized("Ingame_Lang", "READY");
  // Visibility is tested first, so the text is read only once the label is up.
  game.WaitUntil([&] { return game.Sees("ReadyGo") && game.TextOf("ReadyGo") == ready; }, "READY");
  Match().GameSurrend();
  // Long enough for the GO to come due, which must leave the result state alone.
  game.Wait(3);
  EXPECT_EQ(Match()._GameStats, State::Result);
  EXPECT_TRUE(game.Sees("Result"));
}

TEST_F(MatchDisplay, APausePopupClosedAfterTheEndRestartsNothing) {
  StartTour();
  game.Tap("Solo/Pause");
  EXPECT_EQ(Match()._GameStats, State::Pause);
  // The match ends under the open pause popup. Stay would normally resume play, but here the state
  // must remain Result.
  Match().GameResult();
  game.Tap("Paused/Stay");
  EXPECT_EQ(Match()._GameStats, State::Result);
}

namespace {

constexpr int kAdLevel = 3;

struct Leaving {
  // Used as the test's name too, so it must be unique and hold only letters and digits.
  const char* what;
  MatchMode mode;
  int level;
  bool isWon, isAdShown;
};

// GoogleTest finds this through the namespace of Leaving, so it has to stay beside the type;
// otherwise a failure would print raw bytes.
void PrintTo(const Leaving& leaving, std::ostream* out) { *out << leaving.what; }

// MatchDisplay already is a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
struct LeavingAMatch : MatchDisplay, testing::WithParamInterface<Leaving> {};

}  // namespace

TEST_P(LeavingAMatch, ShowsAnAdAfterAWinOrATourOnceThePlayerHasTheAdLevel) {
  const auto& [what, mode, level, isWon, isAdShown] = GetParam();
  Settings::SetInt("GamePlayTuto", 1);
  Settings::SetInt("Wind", 1);
  EnterMatch(game, mode);
  player.WaitForTurn();
  OV::Data::Account::level = level;
  OV::Data::Account::interstitial_level = kAdLevel;
  // A tour is left through its pause menu and has no verdict here, so isWon is not used on this
  // path.
  if (mode == MatchMode::Tour) {
    game.Tap("Solo/Pause");
    game.Tap("Paused/Quit");
    game.Tap("Leaving/Quit");
  } else {
    // Fewer strokes win: 3 against 9 is a win, 9 against 3 a loss.
    Match().playerTotalShotCount = isWon ? 3 : 9;
    Match().rivalTotalShotCount = isWon ? 9 : 3;
    Match().GameResult();
    game.WaitFor("Result/TapToContinue");
    Hud().TaptoContinueBTN();
  }
  game.Step();
  EXPECT_EQ(game.Sees("TestAdSheet"), isAdShown) << what;
  // The sheet has to be dismissed before the lobby can be waited for.
  if (isAdShown) game.Tap("TestAdSheet/Skip");
  game.WaitForScene("UI");
}

// The level counts from the limit itself: a win at 3 shows the ad, a win at 2 does not. A loss at
// 3 shows none, while a tour needs no win.
INSTANTIATE_TEST_SUITE_P(MatchDisplay, LeavingAMatch,
                         testing::Values(Leaving{"LostStadiumMatch", MatchMode::Stadium, kAdLevel, false, false},
                                         Leaving{"WonBelowTheLevel", MatchMode::Stadium, kAdLevel - 1, true, false},
                                         Leaving{"WonStadiumMatch", MatchMode::Stadium, kAdLevel, true, true},
                                         Leaving{"TourLeftFromItsPause", MatchMode::Tour, kAdLevel, false, true}),
                         [](const testing::TestParamInfo<Leaving>& info) { return std::string(info.param.what); });

TEST_F(MatchDisplay, AWinLeadsThroughItsLevelAndItsChestToTheNewStadium) {
  using OV::Data::Account;
  EnterMatch(game, MatchMode::Stadium);
  player.WaitForTurn();
  game.EditPlayer([](nlohmann::json& saved) {
    saved["level"] = Account::level = 2;
    saved["exp"] = 1000;
  });
  // One point short, so that the win's points lift the level from 2 to the 3 expected at the end.
  Account::exp = Account::maxExp - 1;
  Match().rivalTotalShotCount = 9;
  Match().GameResult();
  game.WaitFor("LevelUp");
  game.Tap("Result/TapToContinue");
  game.Tap("Result/TakeChest");
  game.WaitFor("NewChapter");
  // The new stadium's gems are counted in one a frame once they have flown, the first at once.
  const auto shownGems = [&] {
    // The counter groups its digits, so everything but digits is dropped before parsing: "1,234"
    // gives 1234.
    std::string text = game.TextOf("Counters/Gems");
    std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
    return std::stoll(text);
  };
  const long long gemsBefore = shownGems();
  const int stadiumGems = OV::Data::BattleResult::chapterReward.num;
  // With a single gem, counting one by one could not be told from adding all at once.
  ASSERT_GE(stadiumGems, 3);
  // Stops at the first change, so the loop starts with one gem already counted. From 100 with a
  // reward of 3 it expects 101, 102 and 103 on successive frames.
  game.WaitUntil([&] { return shownGems() != gemsBefore; }, "the gems' count", 5);
  for (int counted = 1; counted <= stadiumGems; ++counted) {
    EXPECT_EQ(shownGems(), gemsBefore + counted);
    game.Step();
  }
  game.Wait(4);
  EXPECT_EQ(Settings::GetInt("LastChapter"), 2);
  // The stadium that opens shows the zone its matches play in, as its cards do.
  EXPECT_EQ(game.Find("NewChapter")->At<Image>("Picture")->sprite.Name(),
            "UI_NEW/chapter/chapter_bg_00" + std::to_string(OV::Data::StadiumPicture(2)));
  // After the animations, the counters must agree with the saved player, not just with each other.
  EXPECT_EQ(game.TextOf("Counters/Level"), "3");
  EXPECT_EQ(game.TextOf("Counters/Gold"), Format("{0:N0}", game.Player()["gold"].get<int>()));
  EXPECT_EQ(game.TextOf("Counters/Gems"), Format("{0:N0}", game.Player()["gems"].get<int>()));
  game.Tap("NewChapter/Continue");
  game.WaitForScene("UI");
}

TEST_F(MatchDisplay, TheContinueOfferRunsOutAndIsMadeOnlyOnce) {
  StartTour();
  TourContinuePanel& offer = *Match().tourContinuePanel;
  ASSERT_TRUE(offer.Open());
  // Decline is held back at first: hidden at 1.9 s, ready at 4.9 s. By 5.2 s the offer has closed
  // by itself, and that counts as Close.
  game.Wait(1.9f);
  EXPECT_FALSE(game.Sees("ContinueOffer/Decline"));
  game.Wait(3);
  EXPECT_TRUE(game.CanTap("ContinueOffer/Decline"));
  game.Wait(0.3f);
  EXPECT_FALSE(offer.isOpen);
  EXPECT_EQ(offer.cointinueType, TourContinuePanel::CointinueType::Close);
  // An offer that ran out is used up, so a second call to Open is refused.
  EXPECT_FALSE(offer.Open());
}
