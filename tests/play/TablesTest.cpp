/*
 * Checks the data tables that the game is played from, both against each other and through the
 * code that reads them. The shipped economy files say which stadiums, tours, golfers and items
 * exist, and the tests walk those lists to see that the stage and player tables match. Rules that
 * shipped data may not exercise are tested on small tables made on the spot, either built directly
 * or put in place through Assets::Provide before the load. Some player tests also set static
 * account, tour or chapter state that the code under test reads.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "data/Account.h"
#include "data/Chapter.h"
#include "data/Items.h"
#include "data/Tour.h"
#include "engine/assets/Assets.h"
#include "play/director/PlayerDataController.h"
#include "play/director/StageTables.h"

namespace {

// The file has to be there. Malformed JSON throws, which fails the calling test.
nlohmann::json Economy(const std::string& name) {
  return nlohmann::json::parse(*Assets::ReadText("Economy/" + name + ".json"));
}

void ExpectPrefabs(const std::vector<std::string>& names) {
  // A missing prefab does not stop the loop, so one run names all that are missing.
  for (const std::string& name : names) EXPECT_TRUE(Assets::Exists("StagePrefabs/" + name + ".json")) << name;
}

void ExpectHoles(const std::optional<WorldShipStageData>& table, int holes) {
  // ASSERT leaves only this helper, so a missing tour does not keep the caller from checking the
  // next one.
  ASSERT_TRUE(table);
  EXPECT_EQ(std::ssize(table->stages), holes);
  for (const StageList& group : table->stages) ExpectPrefabs(group.stageList);
}

TEST(StageTables, HaveHolesForEverythingThatTheServerOffers) {
  const nlohmann::json modes = Economy("modes");
  // Stadium 0 and the tutorial are added by hand, as the loop below only adds numbers from 1 up to
  // the length of the list.
  std::vector<int> stadiums = {0, StageNameData::kTutorial};
  for (std::size_t i = 1; i <= modes.at("stadiums").size(); ++i) stadiums.push_back(static_cast<int>(i));
  for (const int stadium : stadiums) {
    const std::optional<StageNameData> table = StageNameData::Load(stadium);
    ASSERT_TRUE(table) << stadium;
    ExpectPrefabs(table->stagename);
    ExpectPrefabs(table->shootoutname);
  }
  int number = 0;
  // Tours are numbered from 1 by their place in the list, so their order in the economy file
  // matters.
  for (const nlohmann::json& tour : modes.at("tours"))
    ExpectHoles(WorldShipStageData::LoadTour(++number), tour.at("holes"));
  ExpectHoles(WorldShipStageData::LoadChampionship(), 18);
  ExpectPrefabs(LuckyShotData::Load().value().maps);
  EXPECT_FALSE(ZoningData::Load().ZoningList.empty());
}

// A tour's pictures go by its number, and a stadium's by its zone's: both must be the zone that their holes stand in.
TEST(StageTables, ThePicturesOfAStadiumOrATourShowTheZoneItPlaysIn) {
  const nlohmann::json modes = Economy("modes");
  for (int stadium = 1; stadium <= std::ssize(modes.at("stadiums")); ++stadium) {
    // Pictures count from 1 and zones from 0: a stadium in zone 2 needs picture 3.
    EXPECT_EQ(OV::Data::StadiumPicture(stadium), StageNameData::Load(stadium).value().zoningIndex + 1) << stadium;
  }
  for (int tour = 1; tour <= std::ssize(modes.at("tours")); ++tour) {
    EXPECT_EQ(WorldShipStageData::LoadTour(tour).value().zoningIndex + 1, tour) << tour;
  }
}

TEST(StageTables, RefuseOneThatCannotFillAMatch) {
  Assets::Provide(
      "StageData/newStageData_50.json",
      R"({"stagename": ["a", "b", "c"], "stagepercent": [1, 1, 1], "shootoutname": ["s"], "shootoutpercent": [1]})");
  Assets::Provide("StageData/TourStageData_50.json", R"({"stages": [{"stageList": ["a"]}, {"stageList": []}]})");
  // Three holes are too few, since a draw hands out four. Number 51 has no table provided here,
  // and the tour has a hole with no stage to choose from.
  EXPECT_FALSE(StageNameData::Load(50));
  EXPECT_FALSE(StageNameData::Load(51));
  EXPECT_FALSE(WorldShipStageData::LoadTour(50));
}

TEST(StageTables, DrawByWeightWithoutRepeats) {
  // The running totals are 5 and 10. A draw of 5 does not lie below the first total, so Above
  // moves on to index 1, while Reaches is content with an equal total and stops at index 0.
  EXPECT_EQ(PickByWeight({5, 5}, 5, WeightEdge::Above), 1);
  EXPECT_EQ(PickByWeight({5, 5}, 5, WeightEdge::Reaches), 0);
  const StageNameData table{.stagename = {"a", "b", "c", "d", "e"}, .stagepercent = {0, 0, 5, 0, 0}};
  // Only c carries weight, so it comes first. The rest weigh nothing and are then taken in table
  // order until there are four, which leaves e out.
  EXPECT_EQ(table.DrawHoles(), (std::vector<std::string>{"c", "a", "b", "d"}));
}

// Zones count from 1 at the centre, and 0 means outside the last ring. A ball at exactly 2 is past
// the second ring and so in zone 3, and one at exactly 8 is out.
TEST(StageTables, ALuckyBallOnARingBelongsToTheOuterZone) {
  const LuckyShotData table{.luckyshotDistance = {1, 2, 4, 8}};
  const std::pair<float, int> cases[] = {{0.5f, 1}, {2, 3}, {7.99f, 4}, {8, 0}};
  for (const auto& [distance, zone] : cases) EXPECT_EQ(table.ZoneAt(distance), zone) << distance;
}

TEST(PlayerTables, GiveEveryGolferThePowerThatTheCatalogueShows) {
  const nlohmann::json items = Economy("items");
  for (const nlohmann::json& golfer : items.at("characters")) {
    const int id = golfer.at("id"), top = golfer.at("topPower"), perLevel = golfer.at("powerPerLevel");
    // Level 1 has the bare top power and level 10 has nine steps more. Level 11, tried below, is
    // past the end and yields nothing.
    for (const int level : {1, 10}) EXPECT_EQ(OV::Data::Character::topPower(id, level), top + perLevel * (level - 1));
    // Ids start at 1 and must follow the order of the character table, as the lookup goes by
    // position.
    EXPECT_EQ(CharacterData::Get().characters.at(id - 1).skins, golfer.at("skins"));
  }
  EXPECT_FALSE(OV::Data::Character::topPower(1, 11));
}

// What each item of a kind offers, higher being better: its own figures, and the account bonus that it grants, which
// counts for more the sooner it comes. Bonuses of different kinds are different stats.
std::map<std::string, int> StatsOf(const std::string& kind, const nlohmann::json& item,
                                   const nlohmann::json& kindItems) {
  std::map<std::string, int> stats;
  const std::vector<const char*> figures = kind == "characters" ? std::vector{"topPower", "skillChance", "goldBonus"}
                                           : kind == "clubs"    ? std::vector{"accuracy", "guide"}
                                                                : std::vector{"accuracy"};
  for (const char* figure : figures) stats[figure] = item.at(figure);
  for (const nlohmann::json& other : kindItems) {
    // Every bonus found in the kind starts at 0, even for an item without it. All items of a kind
    // thus have the same keys, which Outclasses relies on because it walks only the first item's
    // stats.
    if (other.contains("perk")) stats["bonus " + other.at("perk").get<std::string>()] = 0;
  }
  // An amount of 3 that comes at level 5 counts 3 * 15 = 45, but only 3 * 5 = 15 if it comes at
  // level 15.
  if (item.contains("perk"))
    stats["bonus " + item.at("perk").get<std::string>()] =
        item.at("perkAmount").get<int>() * (20 - item.at("perkLevel").get<int>());
  return stats;
}

// Whether `a` is as good as `b` in every stat and better in one, so that nobody would ever choose `b`.
bool Outclasses(const std::map<std::string, int>& a, const std::map<std::string, int>& b) {
  bool better = false;
  for (const auto& [stat, value] : a) {
    const int theirs = b.contains(stat) ? b.at(stat) : 0;
    if (value < theirs) return false;
    better = better || value > theirs;
  }
  // Two equal items do not outclass each other, so comparing an item with itself reports nothing.
  return better;
}

// A finding of the check below, for its own test.
std::vector<std::string> OutclassedItems(const nlohmann::json& items) {
  std::vector<std::string> found;
  for (const char* kind : {"characters", "clubs", "balls"}) {
    for (const nlohmann::json& a : items.at(kind)) {
      for (const nlohmann::json& b : items.at(kind)) {
        // Both orders of a pair come up in the loops, so a one-way comparison is enough. Items of
        // different grades are never compared.
        if (a.at("grade") == b.at("grade") &&
            Outclasses(StatsOf(kind, a, items.at(kind)), StatsOf(kind, b, items.at(kind)))) {
          found.push_back(fmt::format("{} {} outclasses {}", kind, a.at("id").get<int>(), b.at("id").get<int>()));
        }
      }
    }
  }
  return found;
}

TEST(ItemTables, GiveEveryItemOfAGradeSomethingThatItsGradeMatesLack) {
  EXPECT_EQ(OutclassedItems(Economy("items")), std::vector<std::string>{});
  // An empty result above could also come from a check that finds nothing, so this catalogue has
  // one known case. Club 1 matches club 2 in accuracy and beats it in guide, 30 to 28. Club 3 is
  // worse than both but of another grade, so it is not reported.
  const nlohmann::json outclassed = nlohmann::json::parse(R"({"characters": [], "balls": [], "clubs": [
      {"id": 1, "grade": 2, "accuracy": 20, "guide": 30}, {"id": 2, "grade": 2, "accuracy": 20, "guide": 28},
      {"id": 3, "grade": 3, "accuracy": 10, "guide": 10}]})");
  EXPECT_EQ(OutclassedItems(outclassed), std::vector<std::string>{"clubs 1 outclasses 2"});
}

// Power runs in a straight line between whole levels, so 2.5 gives 300 + 0.5 * 100 = 350. The
// bonus of 20 joins only at level 5, making 620 where 4.99 still gives 599. Levels beyond 5 count
// as 5, and a negative one gives no power.
TEST(PlayerStats, OnlyAFullPullGetsThePowerBonus) {
  PlayerDataController stats;
  stats.powerData.powers = {100, 200, 300, 400, 500, 600};
  OV::Data::Account::characterUnlockPower = 20;
  const std::pair<float, float> cases[] = {{-0.5f, 0}, {0, 100}, {2.5f, 350}, {4.99f, 599}, {5, 620}, {9, 620}};
  for (const auto& [level, power] : cases) EXPECT_NEAR(stats.GetPower(level), power, 0.01) << level;
  EXPECT_LT(stats.GetAccSpeed(6), stats.GetAccSpeed(1));
  EXPECT_EQ(stats.GetAccSpeed(0), stats.GetAccSpeed(1));
}

TEST(PlayerStats, AccuracyTakesItsShareOfEachItemsError) {
  Assets::Provide("Data/GolfClubData.json",
                  R"({"golfGradeAcc": [{"mins": [0, 0, 0, 0, 0, 0], "maxs": [2, 0, 0, 0, 0, 0]},
                                                               {"mins": [8, 0, 0, 0, 0, 0], "maxs": [8, 0, 0, 0, 0, 0]}]})");
  PlayerDataController stats;
  stats.golfClipAccLevel = 50;
  stats.GolfBallGrade = 2;
  stats.golfBallAccValue = 25;
  std::set<float> errors;
  for (int i = 0; i < 100; ++i) errors.insert(stats.GetAngleCorrect(0));
  EXPECT_EQ(errors, (std::set<float>{6, 6.5f, 7}));
}

// Wind levels count from 1 and tables from 0, so level 3 takes table 2, while level 0 stays at
// table 0 instead of going below it. A tutorial takes the table passed in, whatever the cards say.
TEST(PlayerStats, TakeTheWindOfTheMatchsCardAndTableZeroWithoutOne) {
  using OV::Data::Chapter, OV::Data::Tour;
  OV::Data::TourInfo tour;
  tour.wind_lv = 3;
  OV::Data::ChapterInfo chapter;
  chapter.wind_lv = 0;
  const struct {
    const OV::Data::TourInfo* tour;
    bool isTourOrChampionship, isTutorial;
    int table;
  } cases[] = {{nullptr, true, false, 0}, {&tour, true, false, 2}, {&tour, false, false, 0}, {&tour, false, true, 5}};
  for (const auto& [current, isTourOrChampionship, isTutorial, table] : cases) {
    Tour::currentTour = current;
    Chapter::currentChapter = &chapter;
    EXPECT_EQ(PlayerDataController::WindTableOf(isTourOrChampionship, isTutorial, 5), table)
        << isTourOrChampionship << isTutorial;
  }
  // The cards are locals of this test, so the static pointers must be cleared before it ends. The
  // last check then covers play with no card at all.
  Tour::currentTour = nullptr;
  Chapter::currentChapter = nullptr;
  EXPECT_EQ(PlayerDataController::WindTableOf(false, false, 5), 0);
}

// Each slot lasts two holes. The chosen slot 3 goes first, then 1, 2 and 4 in order, and the ninth
// hole gets 0 because all four are used up. The slot is read before its use is counted, as it
// would otherwise change a hole too early.
TEST(PlayerStats, ASlotPlaysUntilItIsUsedUpAndThenTheFirstFreshOneDoes) {
  PlayerDataController stats;
  stats.playerMaxPlay = 2;
  stats.worldSelectCharacter = 3;
  std::vector<int> order;
  for (int hole = 0; hole < 9; ++hole) {
    order.push_back(stats.GetPlayerDeck());
    stats.UseWorldPlayer();
  }
  EXPECT_EQ(order, (std::vector{3, 3, 1, 1, 2, 2, 4, 4, 0}));
}

}  // namespace
