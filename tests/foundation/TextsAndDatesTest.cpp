/*
 * Text tables, the choice of language, label filling, formatting and server dates are checked
 * against a simulated clock and a fixed time zone. Tables come from JSON that the tests provide or
 * from those of the game, and the language code is shared state that lasts from one test to the
 * next. SetUp therefore puts back the clock, the server offset, the language and the list of
 * missing texts. Expected times all follow from the one moment set there.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "foundation/FirstValues.h"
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
    // In POSIX notation the sign is reversed: KST-9 lies nine hours ahead of UTC, so 14:59:59
    // there is 23:59:59 here.
    setenv("TZ", "KST-9", 1);
    tzset();
    Clock::Simulate(sys_days(2024y / 3 / 1) + 14h + 59min + 59s);  // a second before the local midnight
    qxUtil::timeOffset = 0;
    qxJsonTable::setLocalCode("EN");
    // Taking the list empties it, so a test sees just the gaps that it causes.
    qxJsonTable::TakeMissing();
  }
};

TEST_F(TextsAndDates, TableJoinsItsFragmentsAndNeverBorrowsAnotherLanguage) {
  Assets::Provide("Test/a.json", R"({"data": [{"NAME": "A", "EN": "old"}, {"EN": "nameless"}, {"NAME": ""}, 5]})");
  Assets::Provide("Test/b.json", R"({"data": [{"NAME": "A", "EN": "x\\ny", "FR": null}, {"NAME": 112, "EN": "z"}]})");
  qxJsonTable::loadFromFile("Test", "T", "NAME");
  // Both files feed one table. Rows without a usable name are passed over, the later A replaces
  // the older, and the number 112 becomes the name "112".
  EXPECT_EQ(qxJsonTable::getTableSize("T"), 2);
  // JSON leaves a backslash and an n in this string, and the table turns the pair into a line
  // break.
  EXPECT_EQ(qxJsonTable::getLocalData("T", "A"), "x\ny");
  EXPECT_EQ(qxJsonTable::getLocalData("T", "112"), "z");
  qxJsonTable::setLocalCode("FR");
  EXPECT_EQ(qxJsonTable::getLocalData("T", "112", "?"), "?");
  EXPECT_EQ(qxJsonTable::getLocalData("T", "A"), "");
  // Neither row has French, but 112 was asked for with a fallback and is not reported.
  EXPECT_THAT(qxJsonTable::TakeMissing(), testing::ElementsAre("T/A"));

  Assets::Provide("Damaged.json", "{");
  Assets::Provide("NoRows.json", "{}");
  // A damaged file throws and an absent one is ignored, and both leave the old rows in place. A
  // readable file without rows does replace them, with none.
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
  // A stored language wins over the device, and a device language outside the first table's choice
  // becomes EN. The older strings follow the device regardless: "de" with RU stored still says
  // Bestätigen.
  for (const auto& [locale, stored, code, confirm] : cases) {
    Device::SetLocale(locale);
    *stored ? qxJsonTable::setLocalCode(stored) : Settings::SetString("LOCAL_CODE", "");
    qxJsonTable::InitLocalCode();
    EXPECT_EQ(qxJsonTable::getLocalCode(), code);
    // The choice is written back, so the next start finds it stored.
    EXPECT_EQ(Settings::GetString("LOCAL_CODE"), code);
    Make(R"({"LocalizationController": {}})");
    Loop::Reset();
    EXPECT_EQ(LocalizationController::localData().Confirm, confirm);
  }
}

// A game after another in the same process opens its own player's settings, and speaks the language stored there.
TEST_F(TextsAndDates, ANewGameSpeaksTheLanguageThatItsPlayerStored) {
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "tandrel-texts-settings.json";
  Settings::Open(file);
  qxJsonTable::setLocalCode("FR");
  // Leaving the file first keeps the DE below from overwriting the FR stored in it.
  Settings::Open({});
  qxJsonTable::setLocalCode("DE");  // the game before
  // Puts the shared values back to their first state, as a new process would have them, before the
  // player's own settings are opened.
  FirstValues::RestoreAll();
  Settings::Open(file);
  qxJsonTable::InitLocalCode();
  EXPECT_EQ(qxJsonTable::getLocalCode(), "FR");
  EXPECT_EQ(qxJsonTable::getLocalData("Common_Lang", "YES"), "Oui");
  Settings::Open({});
  std::filesystem::remove(file);
}

// A change of language leaves what is on screen to the screen that shows it.
TEST_F(TextsAndDates, LabelsAreFilledByKeyAndByName) {
  qxJsonTable::setLocalCode("DE");
  Node* page = Make(R"({"children": [
      {"name": "x.Common_Lang.YES.extra", "active": false, "Text": {}},
      {"name": "a..YES", "Text": {"text": "kept"}}, {"name": "No", "Text": {"key": "Common_Lang/NO"}}]})");
  // Of a dotted name the second part is the table and the third the key. An inactive label is
  // filled as well, while "a..YES" names no table and keeps its text.
  qxUtil::SetAllTextWithLang(page);
  EXPECT_EQ(page->Child(0)->Get<Text>()->GetText(), "Ja");
  EXPECT_EQ(page->Child(1)->Get<Text>()->GetText(), "kept");
  EXPECT_EQ(page->Child(2)->Get<Text>()->GetText(), "Nein");
  qxJsonTable::setLocalCode("EN");
  qxJsonTable::InitLocalCode();
  EXPECT_EQ(page->Child(2)->Get<Text>()->GetText(), "Nein");
  qxUtil::SetAllTextWithLang(page);
  EXPECT_EQ(page->Child(0)->Get<Text>()->GetText(), "Yes");
  EXPECT_THROW(Make(R"({"Text": {"key": "Common_Lang/NEVER_WRITTEN"}})"), AssetError);
  // Each character gets a stroke before and after it. The euro sign takes three bytes but counts
  // as one character.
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
  // A placeholder without an argument, with an unknown format or with broken braces stays as it
  // was written.
  for (const auto& [key, shown] : cases) EXPECT_EQ(Localized("Bad_Lang", key, 5), shown) << key;
  EXPECT_EQ(Localized("Bad_Lang", "TWO"), "{0} of {1:D2} and {2:F2}");

  Text* label = Make(R"({"size": [600, 100], "Text": {"rich": true}})")->Get<Text>();
  // Bad bytes arrive both from the table and through the arguments, next to tags cut short. The
  // label must still draw something.
  for (const std::string& text : {Localized("Bad_Lang", "TAGS", "\xff\xfe\xc0"), Localized("Bad_Lang", "TWO"),
                                  std::string("\xe2\x82 <color=#ff") + Localized("Bad_Lang", "BYTES", "\x80")}) {
    label->SetText(text);
    EXPECT_GT(label->DrawnSize().x, 0) << text;
  }
}

TEST_F(TextsAndDates, RemainingTimeShowsItsLargestUnits) {
  const std::pair<double, const char*> cases[] = {
      {86400, "1d 0h 0m"}, {3660, "1h 1m"}, {3599, "59m 59s"}, {0.5, "0s"}, {-90000, "0s"}};
  // A day or more shows days, hours and minutes. Below that the two largest units remain, and a
  // span under a second or already past shows as 0s.
  for (const auto& [span, text] : cases) EXPECT_EQ(qxJsonTable::getLocalTimeFormat(TimeSpan(span)), text);
  // From 23:59:59 to 00:01:04 the next day is 65 seconds.
  EXPECT_EQ(qxJsonTable::getLocalTimeFormat("2024-03-02 00:01:04"), "1m 5s");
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
  // Fractions count in the sum and are then dropped: 0.75 + 0.5 moves on by one second. Dates are
  // held between 2000 and the end of 9999, and one that does not exist gives an empty text.
  for (const auto& [offset, server, local] : cases) {
    qxUtil::timeOffset = offset;
    EXPECT_EQ(qxUtil::ConvertServerTimeToLocalTime(server), local) << server;
  }
  qxUtil::InitServerTime("2024-03-01 23:58:29");
  qxUtil::InitServerTime("soon");
  // The clock is 90 s ahead of the first time given. The unreadable second one leaves that offset
  // alone.
  EXPECT_EQ(qxUtil::timeOffset, 90);
}

TEST_F(TextsAndDates, DayTurnsAtTheLocalMidnight) {
  EXPECT_EQ(qxUtil::GetDate(), "240301");
  Clock::Skip(2s);
  EXPECT_EQ(qxUtil::GetDate(), "240302");
  // A moment still to come counts as negative: it is 00:00:01 now.
  EXPECT_EQ(qxUtil::GetElapseTime("2024-03-02 00:00:11"), -10);
}

}  // namespace
