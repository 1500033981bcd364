// Each journey begins as if in a process of its own, also when one process runs them all.
#include <gtest/gtest.h>

#include "harness/Game.h"

namespace {

class EachJourney : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { Game::BeginJourney(); }
};

[[maybe_unused]] const bool kListens = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new EachJourney);
  return true;
}();

}  // namespace
