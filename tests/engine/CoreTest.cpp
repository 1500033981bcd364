/*
 * Checks the engine's basic helpers, mostly with tables of inputs and expected results: text
 * patterns, angles, shared work, random numbers and the expressions that asset files contain.
 */
#include <gtest/gtest.h>

#include "engine/assets/Parameters.h"
#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Workers.h"

namespace {

TEST(Format, FillsWhatItCanAndKeepsTheRest) {
  const std::pair<const char*, const char*> cases[] = {
      {"{0:D2}:{1:F2}", "07:1234.57"},
      {"{1:N0} {1:#,##0.#}", "1,235 1,234.6"},
      {"{2}{0:000}", "x007"},
      {"{{0}} {0}", "{0} 7"},
      {"{3} {0", "{3} {0"},
      {"{-1}{0:Q}{0:D99}{}", "{-1}{0:Q}{0:D99}{}"},
  };
  // A placeholder with a missing argument, an unknown format or no closing brace stays in the text
  // as written, instead of throwing.
  for (const auto& [pattern, text] : cases) EXPECT_EQ(Format(pattern, 7, 1234.567, "x"), text);
}

TEST(Math, EulerAnglesReadBackWithinOneTurn) {
  const std::pair<Vec3, Vec3> cases[] = {
      {{-45, 0, 0}, {315, 0, 0}},   {{-90, 0, 0}, {270, 0, 0}}, {{-135, 0, 0}, {315, 180, 180}},
      {{19, -37, 0}, {19, 323, 0}}, {{0, 0, 360}, {0, 0, 0}},   {{10, 20, 30}, {10, 20, 30}},
  };
  // The distance is a plain one that doesn't wrap, so 359.99 read back for 0 fails. A pitch of
  // -135 comes back as 315 with the other two axes turned by 180, which is the same rotation.
  for (const auto& [set, read] : cases) EXPECT_LT(glm::distance(ToEuler(FromEuler(set)), read), 0.01f) << set.x;
}

// Rounds follow each other closely, as a frame's do, so a helper that wakes late meets the next one.
TEST(Workers, RunEachPieceOnceAndAreDoneWhenTheyReturn) {
  std::vector<int> runs;
  for (int round = 0; round < 2000; ++round) {
    const int pieces = round % 37;
    runs.assign(pieces, 0);
    // Needs no lock, as each piece has its own element. A piece run twice, or still running when
    // Share returns, spoils the count; every 37th round shares no pieces at all.
    Workers::Share(pieces, [&](int piece) { ++runs[piece]; });
    ASSERT_EQ(std::count(runs.begin(), runs.end(), 1), pieces) << round;
  }
  EXPECT_GE(Workers::Count(), 1);
}

TEST(Random, WholeNumbersExcludeTheUpperBound) {
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) seen.insert(Random::Range(-1, 2));
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
}

TEST(Expression, WorksOutWhatFilesWrite) {
  const Scope scope = {{"size", {4, 6}}, {"none", nullptr}, {"kind", "gem"}};
  const std::pair<const char*, AssetJson> cases[] = {
      {"1 + 2 * 3 - -4", 11},
      {"10 - 4 - 3", 3},
      {"size.y / 2 + size[0] % 3", 4},
      {"none ? none.x : 5", 5},
      {"none || 'icon/' + kind", "icon/gem"},
      {"max(len(size), 1) >= 2 && kind != 'gold'", true},
  };
  // Subtraction groups from the left (10 - 4 - 3 is 3, not 9), the branch not taken may reach into
  // null, and || gives back the operand itself rather than true.
  for (const auto& [text, value] : cases) EXPECT_EQ(Evaluate(text, scope), value) << text;
  for (const char* broken : {"1 +", "size.z", "1 / 0", "nobody", "(1", "kind * 2", "sin()"}) {
    EXPECT_THROW(Evaluate(broken, scope), std::runtime_error) << broken;
  }
}

}  // namespace
