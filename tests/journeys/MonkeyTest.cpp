// A monkey taps, drags, minimises and resizes at random, all over the game, while one call in twenty fails or is slow.
// Half of the runs begin in a match, the others on the home page. TANDREL_MONKEY_FRAMES sets the length of a run
// (15,000 frames; the long run is 200,000), and TANDREL_MONKEY_SEED the first of its seeds.
#include <gtest/gtest.h>

#include <deque>
#include <nlohmann/json.hpp>
#include <random>

#include "data/Account.h"
#include "engine/core/Clock.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "harness/Lobby.h"
#include "harness/MatchPlayer.h"
#include "harness/Matchmaking.h"
#include "net/api/HttpRequest.h"
#include "net/match/NetworkManager.h"

namespace {

using OV::Http::HttpRequest;

int Setting(const char* name, int fallback) { return std::getenv(name) ? std::atoi(std::getenv(name)) : fallback; }

class Monkey {
 public:
  Monkey(Game& game, std::uint32_t seed) : game(game), dice(seed) {}

  int Roll(int sides) { return static_cast<int>(dice() % sides); }

  void Move() {
    const int roll = Roll(200);
    if (roll == 0) {
      Note("minimise");
      game.Minimise(std::chrono::seconds(std::array{2, 20, 200, 90000}[Roll(4)]));
    } else if (roll == 1) {
      Window::PretendSize({300 + Roll(900), 500 + Roll(1500)});
    } else if (roll < 16) {
      game.Drag(AnyPoint(), AnyPoint());
    } else if (roll < 28) {
      game.TapAt(AnyPoint());
    } else if (roll < 150 && Scenes::Current() == "GameScene" && MatchPlayer::CanShoot()) {
      Note("shoot");
      MatchPlayer(game).Pull(MatchPlayer::PlannedShot());
      game.Release();
    } else {
      TapAControl();
    }
    game.Wait(static_cast<float>(Roll(6) * Roll(2)) / 10);
  }

  // The screen has no way out when nothing that the monkey does changes what is within reach.
  bool IsTrapped() const { return Clock::Time() - lastChange > kPatience; }
  std::string LastMoves() const { return testing::PrintToString(diary); }

 private:
  static constexpr double kPatience = 240;  // game seconds
  static constexpr std::size_t kMovesKept = 12;

  Vec2 AnyPoint() { return (Vec2(Roll(1000), Roll(1000)) / 1000.f - 0.5f) * Canvas::Size(); }

  // It prefers what it has tapped least, or it would seldom get far from the home page.
  void TapAControl() {
    std::vector<std::pair<std::string, Vec2>> controls;
    std::set<std::string> paths;
    for (const Node* root : Scenes::Roots()) {
      for (const Button* button : root->GetAllInChildren<Button>()) {
        const auto point =
            button->IsRunning() && button->interactable ? Pointer::FindPointOn(button->node) : std::nullopt;
        if (!point) continue;
        controls.emplace_back(button->node->Path(), Canvas::FromScreen(*point));
        paths.insert(controls.back().first);
      }
    }
    if (std::exchange(withinReach, paths) != paths) lastChange = Clock::Time();
    if (controls.empty()) return game.TapAt(AnyPoint());
    const auto any = [&] { return controls[Roll(static_cast<int>(controls.size()))]; };
    const auto [path, point] =
        std::min({any(), any(), any()}, [&](const auto& a, const auto& b) { return taps[a.first] < taps[b.first]; });
    ++taps[path];
    Note(path);
    game.TapAt(point);
  }

  void Note(const std::string& move) {
    diary.push_back(move);
    if (diary.size() > kMovesKept) diary.pop_front();
  }

  Game& game;
  std::mt19937 dice;
  std::map<std::string, int> taps;
  std::set<std::string> withinReach;
  double lastChange = Clock::Time();
  std::deque<std::string> diary;
};

class MonkeyRun : public testing::TestWithParam<int> {};

TEST_P(MonkeyRun, NeitherBreaksNorTrapsTheGame) {
  const auto seed = static_cast<std::uint32_t>(Setting("TANDREL_MONKEY_SEED", 1) + GetParam());
  Game game({.seed = seed});
  Lobby::EnterAsRegular(game);
  if (GetParam() % 2 == 1) {
    Matchmaking::TapPlay(game);
    game.WaitForScene("GameScene");
  }
  Monkey monkey(game, seed);
  HttpRequest::trouble = [&]() -> HttpRequest::Trouble {
    const int roll = monkey.Roll(60);
    return {.secondsLate = roll == 0 ? 4.f : 0, .losesRequest = roll == 1, .losesReply = roll == 2};
  };

  // The clock goes on from the run before, when several share a process.
  const std::int64_t end = Clock::Frame() + Setting("TANDREL_MONKEY_FRAMES", 15000);
  std::int64_t framesInAMatch = 0;
  try {
    while (Clock::Frame() < end && !monkey.IsTrapped()) {
      const std::int64_t before = Clock::Frame();
      const bool inAMatch = Scenes::Current() == "GameScene";
      monkey.Move();
      if (inAMatch) framesInAMatch += Clock::Frame() - before;
    }
  } catch (const std::exception& failure) {
    FAIL() << failure.what() << "\nafter " << monkey.LastMoves();
  }
  ASSERT_FALSE(monkey.IsTrapped()) << testing::PrintToString(game.Texts()) << "\nafter " << monkey.LastMoves();
  RecordProperty("frames", std::to_string(Clock::Frame()));
  RecordProperty("framesInAMatch", std::to_string(framesInAMatch));

  HttpRequest::trouble = {};
  if (NetworkManager::_userKey().empty()) return;  // it has logged out
  game.Boot();
  game.WaitUntil([] { return Scenes::Current() != Application::kBootScene; }, "the boot");
  const nlohmann::json player = game.Server().ReadPlayer(OV::Data::Account::nick_unique);
  EXPECT_EQ(OV::Data::Account::coin, player["gold"]);
  EXPECT_EQ(OV::Data::Account::gem, player["gems"]);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, testing::Range(0, 4));

}  // namespace
