#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "foundation/LocalizationController.h"
#include "foundation/qxJsonTable.h"
#include "foundation/qxUtil.h"
#include "services/Settings.h"
#include "support/SceneTest.h"

using namespace std::chrono;

namespace {

class TextsAndDates : public SceneTest {
 protected:
  void SetUp() override {
    setenv("TZ", "KST-9", 1);
    tzset();
    Clock::Simulate(sys_days(2024y / 3 / 1) + 14h + 59min + 59s);  // a second before the local midnight
    qxUtil::timeOffset = 0;
    qxJsonTable::setLocalCode("EN");
    qxJsonTable::TakeMissing();
  }
};

TEST_F(TextsAndDates, TableJoinsItsFragmentsAndNeverBorrowsAnotherLanguage) {
  Assets::Provide("Test/a.json", R"({"data": [{"NAME": "A", "EN": "old"}, {"EN": "nameless"}, {"NAME": ""}, 5]})");
  Assets::Provide("Test/b.json", R"({"data": [{"NAME": "A", "EN": "x\\ny", "FR": null}, {"NAME": 112, "EN": "z"}]})");
  qxJsonTable::loadFromFile("Test", "T", "NAME");
  EXPECT_EQ(qxJsonTable::getTableSize("T"), 2);
  EXPECT_EQ(qxJsonTable::getLocalData("T", "A"), "x\ny");
  EXPECT_EQ(qxJsonTable::getLocalData("T", "112"), "z");
  qxJsonTable::setLocalCode("FR");
  EXPECT_EQ(qxJsonTable::getLocalData("T", "112", "?"), "?");
  EXPECT_EQ(qxJsonTable::getLocalData("T", "A"), "");
  EXPECT_THAT(qxJsonTable::TakeMissing(), testing::ElementsAre("T/A"));

  Assets::Provide("Damaged.json", "{");
  Assets::Provide("NoRows.json", "{}");
  EXPECT_THROW(qxJsonTable::loadFromFile("Damaged", "T", "NAME"), AssetError);
  qxJsonTable::loadFromFile("Absent", "T", "NAME");
  EXPECT_EQ(qxJsonTable::getTableSize("T"), 2);
  qxJsonTable::loadFromFile("NoRows", "T", "NAME");
  EXPECT_EQ(qxJsonTable::getTableSize("T"), 0);
}

TEST_F(TextsAndDates, DeviceChoosesOnlyTheFirstLanguageButAlwaysTheOlderStrings) {
  const struct {
    const char *locale, *stored, *code, *confirm;
  } cases[] = {{"pt_BR", "", "PT", "Confirmar"},
               {"ja_JP", "", "EN", "確認"},
               {"zh_CN", "", "EN", "确认"},
               {"de", "RU", "RU", "Bestätigen"},
               {"", "", "EN", "Confirm"}};
  for (const auto& [locale, stored, code, confirm] : cases) {
    Device::SetLocale(locale);
    Settings::SetString("LOCAL_CODE", stored);
    qxJsonTable::InitLocalCode();
    EXPECT_EQ(qxJsonTable::getLocalCode(), code);
    EXPECT_EQ(Settings::GetString("LOCAL_CODE"), code);
    Make(R"({"LocalizationController": {}})");
    Loop::Reset();
    EXPECT_EQ(LocalizationController::localData().Confirm, confirm);
  }
}

TEST_F(TextsAndDates, LabelsAreFilledByKeyAndByName) {
  Node* page = Make(R"({"children": [
      {"name": "x.Common_Lang.YES.extra", "active": false, "Text": {}},
      {"name": "a..YES", "Text": {"text": "kept"}}, {"name": "No", "Text": {"key": "Common_Lang/NO"}}]})");
  qxJsonTable::setLocalCode("DE");
  qxUtil::SetAllTextWithLang(page);
  EXPECT_EQ(page->Child(0)->Get<Text>()->GetText(), "Ja");
  EXPECT_EQ(page->Child(1)->Get<Text>()->GetText(), "kept");
  EXPECT_EQ(page->Child(2)->Get<Text>()->GetText(), "Nein");
  EXPECT_THROW(Make(R"({"Text": {"key": "Common_Lang/NEVER_WRITTEN"}})"), AssetError);
  EXPECT_EQ(qxUtil::StrikeThrough("€5"), "\u0336€\u0336\u03365\u0336");
}

// A row written badly, or given too little, still shows as text, and the format function never throws.
TEST_F(TextsAndDates, BadRowsAndArgumentsStillDrawSomething) {
  Assets::Provide("Bad.json", R"({"data": [
      {"NAME": "TWO", "EN": "{0} of {1:D2} and {2:F2}"}, {"NAME": "BYTES", "EN": "Gold \u00ff\u00fe {0}"},
      {"NAME": "TAGS", "EN": "</color>Win <color=gold>{0}"}, {"NAME": "BRACES", "EN": "{0 {x} {99} {0:Q7} }{"}]})");
  qxJsonTable::loadFromFile("Bad", "Bad_Lang", "NAME");
  const struct {
    const char* key;
    std::string shown;
  } cases[] = {
      {"TWO", "5 of {1:D2} and {2:F2}"}, {"TAGS", "</color>Win <color=gold>5"}, {"BRACES", "{0 {x} {99} {0:Q7} }{"}};
  for (const auto& [key, shown] : cases) EXPECT_EQ(Localized("Bad_Lang", key, 5), shown) << key;
  EXPECT_EQ(Localized("Bad_Lang", "TWO"), "{0} of {1:D2} and {2:F2}");

  Text* label = Make(R"({"size": [600, 100], "Text": {"rich": true}})")->Get<Text>();
  for (const std::string& text : {Localized("Bad_Lang", "TAGS", "\xff\xfe\xc0"), Localized("Bad_Lang", "TWO"),
                                  std::string("\xe2\x82 <color=#ff") + Localized("Bad_Lang", "BYTES", "\x80")}) {
    label->SetText(text);
    EXPECT_GT(label->DrawnSize().x, 0) << text;
  }
}

TEST_F(TextsAndDates, RemainingTimeShowsItsLargestUnits) {
  const std::pair<double, const char*> cases[] = {
      {86400, "1d 0h 0m"}, {3660, "1h 1m"}, {3599, "59m 59s"}, {0.5, "0s"}, {-90000, "0s"}};
  for (const auto& [span, text] : cases) EXPECT_EQ(qxJsonTable::getLocalTimeFormat(TimeSpan(span)), text);
  EXPECT_EQ(qxJsonTable::getLocalTimeFormat("2024-03-02 00:01:04"), "1m 5s");
}

// The shipped row, so that a form missing from a language shows here too.
TEST_F(TextsAndDates, CountedTextsTakeTheFormOfTheirLanguage) {
  const struct {
    const char* language;
    long long count;
    const char* shown;
  } cases[] = {{"EN", 1, "1 hole"},    {"EN", 0, "0 holes"},  {"EN", 2, "2 holes"},     {"FR", 0, "0 trou"},
               {"FR", 1, "1 trou"},    {"FR", 2, "2 trous"},  {"PT", 1, "1 buraco"},    {"PT", 12, "12 buracos"},
               {"DE", 1, "1 Loch"},    {"DE", 3, "3 Löcher"}, {"ES", 21, "21 hoyos"},   {"KR", 1, "1홀"},
               {"KR", 5, "5홀"},       {"RU", 1, "1 лунка"},  {"RU", 21, "21 лунка"},   {"RU", 2, "2 лунки"},
               {"RU", 24, "24 лунки"}, {"RU", 5, "5 лунок"},  {"RU", 11, "11 лунок"},   {"RU", 12, "12 лунок"},
               {"RU", 14, "14 лунок"}, {"RU", 0, "0 лунок"},  {"RU", 111, "111 лунок"}, {"RU", 101, "101 лунка"},
               {"RU", -2, "-2 лунки"}};
  for (const auto& [language, count, shown] : cases) {
    qxJsonTable::setLocalCode(language);
    EXPECT_EQ(LocalizedCount("Ingame_Lang", "HOLE_COUNT", count), shown) << language << " " << count;
  }
  Assets::Provide("Counted.json",
                  R"({"data": [{"NAME": "SHORT", "EN": "one|many", "RU": "one|few"}, {"NAME": "ONE", "RU": "x"}]})");
  qxJsonTable::loadFromFile("Counted", "Counted_Lang", "NAME");
  EXPECT_EQ(qxJsonTable::getLocalCount("Counted_Lang", "SHORT", 5), "few");  // a missing form gives the last
  EXPECT_EQ(qxJsonTable::getLocalCount("Counted_Lang", "ONE", 5), "x");
}

// A run is read as a stopwatch in the language's own decimal mark; an hour is sixty minutes, never lost.
TEST_F(TextsAndDates, RunTimesReadAsMinutesSecondsAndHundredths) {
  const struct {
    const char* language;
    long long milliseconds;
    const char* shown;
  } cases[] = {{"EN", 74'320, "1:14.32"}, {"EN", 83'456, "1:23.45"}, {"EN", 9'999, "0:09.99"},
               {"EN", 0, "0:00.00"},      {"EN", -5, "0:00.00"},     {"EN", 3'661'009, "61:01.00"},
               {"DE", 74'320, "1:14,32"}, {"RU", 74'320, "1:14,32"}, {"KR", 74'320, "1:14.32"}};
  for (const auto& [language, milliseconds, shown] : cases) {
    qxJsonTable::setLocalCode(language);
    EXPECT_EQ(qxJsonTable::getLocalRunTime(milliseconds), shown) << language << " " << milliseconds;
  }
}

TEST_F(TextsAndDates, ServerDatesMoveToTheDeviceClock) {
  const struct {
    double offset;
    const char *server, *local;
  } cases[] = {{3600.5, "2024-03-01 23:59:59", "2024-03-02 00:59:59"},
               {-7200, "2024-03-01 01:00:00", "2024-02-29 23:00:00"},
               {0, "0001-01-01 00:00:00", "2000-01-01 00:00:00"},
               {0.5, "2024-03-01T10:00:00.750Z", "2024-03-01 10:00:01"},
               {60, "9999-12-31 23:59:59", "9999-12-31 23:59:59"},
               {0, "null", ""},
               {0, "", ""},
               {0, "2023-02-29 00:00:00", ""},
               {0, "2024-03-01 25:00", ""}};
  for (const auto& [offset, server, local] : cases) {
    qxUtil::timeOffset = offset;
    EXPECT_EQ(qxUtil::ConvertServerTimeToLocalTime(server), local) << server;
  }
  qxUtil::InitServerTime("2024-03-01 23:58:29");
  qxUtil::InitServerTime("soon");
  EXPECT_EQ(qxUtil::timeOffset, 90);
}

TEST_F(TextsAndDates, DayTurnsAtTheLocalMidnight) {
  EXPECT_EQ(qxUtil::GetDate(), "240301");
  Clock::Skip(2s);
  EXPECT_EQ(qxUtil::GetDate(), "240302");
  EXPECT_EQ(qxUtil::GetElapseTime("2024-03-02 00:00:11"), -10);
}

}  // namespace
