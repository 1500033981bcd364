// The chest notice: scheduled when the game goes to the background, withdrawn when it comes back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/Loop.h"
#include "foundation/qxJsonTable.h"
#include "harness/Lobby.h"
#include "services/Notifications.h"

namespace {

using namespace std::chrono_literals;

struct ChestNotice : testing::Test {
  Game game;

  // Goes to the background and back, and returns what was scheduled meanwhile.
  std::vector<Notifications::Notice> WhileMinimised() {
    Loop::SetPaused(true);
    std::vector<Notifications::Notice> scheduled = Notifications::Scheduled();
    Loop::SetPaused(false);
    EXPECT_TRUE(Notifications::Scheduled().empty()) << "coming back withdraws it";
    return scheduled;
  }
};

TEST_F(ChestNotice, AnnouncesTheFirstUnlockingChestInSlotOrderAndIsWithdrawnOnReturn) {
  // Slot 1 is ready already, slot 3 holds a wooden chest, and slots 2 and 4 are unlocking.
  Lobby::EnterAsRegular(game, [](nlohmann::json& player) {
    player["slots"][1]["readyAt"] = Lobby::ServerTimeIn(10min);
    player["slots"][2]["readyAt"] = Lobby::ServerTimeIn(5min);
    player["slots"][3] = {{"chest", 4}, {"readyAt", Lobby::ServerTimeIn(3min)}};
  });
  const Clock::TimePoint now = Clock::Now();
  const std::vector<Notifications::Notice> first = WhileMinimised();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].text, Localized("Main_Lang", "BOX_OPEN"));
  EXPECT_NEAR(std::chrono::duration<double>(first[0].fireTime - now).count(), 600, 2);

  // Each trip to the background schedules it anew.
  EXPECT_EQ(WhileMinimised().size(), 1u);
}

TEST_F(ChestNotice, NothingIsAnnouncedWithoutAChestThatIsStillUnlocking) {
  Lobby::EnterAsRegular(game, [](nlohmann::json& player) {
    player["slots"][1]["readyAt"] = Lobby::ServerTimeIn(-5min);
    player["slots"][2]["readyAt"] = Lobby::ServerTimeIn(5min);  // a wooden chest is not worth it
  });
  EXPECT_TRUE(WhileMinimised().empty());
}

}  // namespace
