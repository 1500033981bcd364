// A player who pulls anywhere and taps anything, at any moment. However the match goes, it reaches its result.
#include <gtest/gtest.h>

#include <random>

#include "data/Skill.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "harness/MatchPlayer.h"
#include "play/director/Director.h"

namespace {

using State = GameManager::GameState;

// Each seed plays one stadium match at random. About one move in four, when a shot is allowed,
// plays the planned shot; otherwise a tap lands on a reachable control or on the origin. The loop
// ends when the director's state becomes Result, so a state that no move can leave shows up as too
// many moves.
class RestlessPlayer : public testing::TestWithParam<int> {};

TEST_P(RestlessPlayer, CannotStallAMatch) {
  constexpr int kStadiums = 6, kItems = 13, kMostMoves = 3000;
  const int seed = GetParam();
  std::mt19937 dice(seed);
  const auto roll = [&](int low, int high) { return low + static_cast<int>(dice() % (high - low + 1)); };
  Game game({.seed = static_cast<std::uint32_t>(seed)});
  EnterMatch(game, MatchMode::Stadium, 1 + seed % kStadiums, [&] {
    // Three neighbouring items for each seed, wrapping at 13: seed 0 takes 1, 2, 3 and seed 4
    // takes 13, 1, 2, so the six seeds cover all thirteen.
    for (int i = 0; i < 3; ++i) OV::Data::Skill::skills.push_back(1 + (seed * 3 + i) % kItems);
  });

  const GameManager& match = MatchPlayer::Director();
  for (int move = 0; match._GameStats != State::Result; ++move) {
    ASSERT_LT(move, kMostMoves) << "hole " << match.CurrentRoundIndex << ": " << testing::PrintToString(game.Texts());
    if (roll(0, 3) == 0 && MatchPlayer::CanShoot()) {
      MatchPlayer(game).Pull(MatchPlayer::PlannedShot());
      game.Release();
    } else {
      std::vector<Node*> controls;
      for (const Button* button : Director::Hud().node->GetAllInChildren<Button>()) {
        if (button->node->name != "Quit" && Pointer::FindPointOn(button->node)) controls.push_back(button->node);
      }
      // The upper bound is one past the last index. That extra value means a tap at the origin,
      // and keeps the draw valid when no control can be reached.
      const int choice = roll(0, static_cast<int>(controls.size()));
      game.TapAt(choice < std::ssize(controls) ? Vec2(controls[choice]->Position()) : Vec2(0));
    }
    game.Wait(static_cast<float>(roll(0, 8)) / 10);
  }
  EXPECT_GT(match.playerTotalShotCount, 0);
  MatchPlayer(game).WaitForResult();
  EXPECT_EQ(match._GameStats, State::Result);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RestlessPlayer, testing::Range(0, 6));

}  // namespace
