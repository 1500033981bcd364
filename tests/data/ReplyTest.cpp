/*
 * Pins down how Reply turns JSON into values: conversions go through the value's text, and wrong
 * shapes or broken input give empty results instead of errors.
 */
#include "data/Reply.h"

#include <gtest/gtest.h>

namespace OV::Data {
namespace {

TEST(Reply, ReadsEveryValueThroughItsText) {
  // Int wants a whole number within 32 bits, spaces around it allowed, and gives 0 otherwise, so
  // 1.5 is not cut to 1. Bool is false for an empty text and for "false" in either spelling, which
  // makes even 0 and null true.
  const struct {
    std::string json, text;
    int integer;
    bool flag;
  } cases[] = {{"12", "12", 12, true},
               {"0", "0", 0, true},
               {R"(" -12 ")", " -12 ", -12, true},
               {"1.5", "1.5", 0, true},
               {"2147483648", "2147483648", 0, true},
               {"-2147483649", "-2147483649", 0, true},
               {"null", "null", 0, true},
               {"false", "false", 0, false},
               {R"("False")", "False", 0, false},
               {R"("")", "", 0, false},
               {R"("say \"7\"")", "say 7", 0, true},
               {"[1]", "", 0, false}};
  for (const auto& [json, text, integer, flag] : cases) {
    const Reply reply = Reply::Parse("{\"key\":" + json + "}");
    EXPECT_TRUE(reply.Has("key")) << json;
    EXPECT_EQ(reply.Text("key"), text) << json;
    EXPECT_EQ(reply.Int("key"), integer) << json;
    EXPECT_EQ(reply.Bool("key"), flag) << json;
  }
  EXPECT_EQ(Reply::Parse("5000000000").Uint64(), 5'000'000'000u);
  EXPECT_EQ(Reply::Parse("-1").Uint64(), 0u);
  EXPECT_EQ(Reply::Parse(R"("-3.5")").Number(), -3.5);
}

TEST(Reply, FindsNothingInAValueOfTheWrongShape) {
  for (const char* json : {"", "{", "null", "7", "\"text\"", "[]", "{}"}) {
    // A failed lookup gives a Reply that can be searched again, so callers may chain keys
    // unchecked.
    const Reply reply = Reply::Parse(json);
    EXPECT_FALSE(reply["a"]["b"]) << json;
    EXPECT_FALSE(reply.At(0)) << json;
    EXPECT_TRUE(reply.Children().empty()) << json;
  }
}

TEST(Reply, SurvivesNestingThatWouldOverflowTheStack) {
  constexpr int kDepth = 200'000;
  // One call per bracket would exhaust the stack at this depth.
  const Reply inner = Reply::Parse(std::string(kDepth, '[') + std::string(kDepth, ']')).At(0);
  EXPECT_EQ(inner.Count(), 1u);
  EXPECT_EQ(inner.Text(), "");
}

}  // namespace
}  // namespace OV::Data
