/*
 * Checks how item records, decks and grants act on each other. The fixture fills the static lists
 * of golfers, clubs and balls from arrays and empties Reward::list before each test, because that
 * state is shared by the whole process. A record works out its figures from its level, and decks
 * and account bonuses are then read from those records. A grant goes through Reward::SetData,
 * which lists the goods and also rewrites the records, the account totals and the emoji and skill
 * lists.
 */
#include "data/Items.h"

#include <gtest/gtest.h>

#include "data/Account.h"
#include "data/Deck.h"
#include "data/Emoji.h"
#include "data/Reward.h"
#include "data/Skill.h"

namespace OV::Data {
namespace {

class ItemsTest : public testing::Test {
 protected:
  // Each inner array is one record. Index 0 is the item's id, 5 its top level, 6 its level and 7
  // whether it is owned, so golfer 1 is at its top level, 3 of 3, and club 2 has level 4 without
  // being owned.
  ItemsTest() {
    CharacterList::SetData(Reply::Parse(R"([
        [1, "x", 1, 1, 0, 3, 3, 1, false, 0, 0,0,0, 4, 20, 15, 0, 6, 9, 3],
        [5, "x", 3, 1, 300, 10, 0, 1, true, 2, 0,0,0, 0, 20, 15, 7, 0, 0, 2, 10, 500, 12, 100, 3, 0, 0, 1,0,0, 0,0,0]])"));
    GolfClubList::SetData(Reply::Parse(R"([
        [1, "x", 1, 1, 0, 10, 4, 1, false, 0, 0,0,0, 40, 20, 0, 3, 4, 8, 90, 30, 30],
        [2, "x", 1, 1, 0, 10, 4, 0, false, 0, 0,0,0, 40, 20, 5, 0, 1]])"));
    GolfBallList::SetData(Reply::Parse(R"([[1, "x", 1, 1, 0, 10, 2, 1, false, 0, 0,0,0, 10, 2, 2, 4, 70, 9, 0]])"));
    Reward::list.clear();
  }

  static void Grant(const char* json) { Reward::SetData(Reply::Parse(json)); }
};

TEST_F(ItemsTest, RecordsAreReadByPositionAndScaledByLevel) {
  // Golfer 5 is sent with level 0, which reads as level 1, so its chance of 20 is not scaled.
  const Character& golfer = *CharacterList::Get(5);
  EXPECT_EQ(
      (std::array{golfer.level, golfer.ability, golfer.skinId, golfer.grade_card, golfer.up_price, golfer.sortNumber}),
      (std::array{1, 1, 1, 10, 500, 3}));
  EXPECT_EQ(golfer.skins, (std::array{true, true, false, false}));
  EXPECT_EQ(golfer.skin_owns, (std::array{true, false, false, false}));
  EXPECT_FLOAT_EQ(golfer.ability_pos, 20);
  EXPECT_FLOAT_EQ(golfer.bonus_reward_next, 16.5f);
  // Each level above the first adds a tenth of the level-1 figure: at level 3, 20 + 2 * 2 = 24.
  EXPECT_FLOAT_EQ(CharacterList::Get(1)->ability_pos, 24);
  EXPECT_EQ(CharacterList::Get(1)->ability_pos_next, 0) << "the top level has no next";

  // A club gains a twentieth per level instead: at level 4, 40 + 3 * 2 = 46. Club 2 has the same
  // level and figure but stays at 40.
  EXPECT_FLOAT_EQ(GolfClubList::Get(1)->accuracy, 46);
  EXPECT_FLOAT_EQ(GolfClubList::Get(1)->accuracy_next, 48);
  EXPECT_TRUE(GolfClubList::Get(1)->isMaxPiece());
  EXPECT_FLOAT_EQ(GolfClubList::Get(2)->accuracy, 40) << "not owned";
  EXPECT_FLOAT_EQ(GolfBallList::Get(1)->increase_accu, 11);
  EXPECT_FALSE(GolfBallList::Get(1)->isMaxPiece()) << "no limit";
}

// The level-up popup floats the gain over the figure: it has to be what the figure really moved by.
TEST_F(ItemsTest, TheGainOfALevelIsWhatTheFigureMovesBy) {
  CharacterList::SetData(Reply::Parse(R"([[1, "x", 2, 1, 0, 10, 5, 1, false, 0, 0,0,0, 1, 34, 10]])"));
  Character& golfer = *CharacterList::Get(1);
  const float chanceBefore = golfer.ability_pos, bonusBefore = golfer.bonus_reward;

  // A level-up reply gives the new level and the level-1 figures again.
  golfer.level = 6;
  golfer.ability_pos = 34;
  golfer.bonus_reward = 10;
  golfer.UpdateStat();
  const struct {
    const char* figure;
    float before, now, next, gain, expected;
  } cases[] = {
      {"skill chance", chanceBefore, golfer.ability_pos, golfer.ability_pos_next, golfer.ability_pos_increase, 3.4f},
      {"bonus gold", bonusBefore, golfer.bonus_reward, golfer.bonus_reward_next, golfer.bonus_reward_increase, 1}};
  for (const auto& [figure, before, now, next, gain, expected] : cases) {
    EXPECT_NEAR(gain, expected, 1e-4) << figure;
    EXPECT_NEAR(now - before, gain, 1e-4) << figure << ": the level just gained";
    EXPECT_NEAR(next - now, gain, 1e-4) << figure << ": the next level";
  }
  // From 34 at level 1 each level adds 3.4, which gives 47.6 at level 5, 51 at level 6 and 54.4 at
  // level 7.
  EXPECT_NEAR(golfer.ability_pos, 51, 1e-4);
  EXPECT_NEAR(golfer.ability_pos_next, 54.4f, 1e-4);

  GolfClubList::SetData(Reply::Parse(R"([[1, "x", 1, 1, 0, 10, 3, 1, false, 0, 0,0,0, 40, 20]])"));
  EXPECT_NEAR(GolfClubList::Get(1)->accuracy_increase, 2, 1e-4);
  EXPECT_NEAR(GolfClubList::Get(1)->accuracy_next - GolfClubList::Get(1)->accuracy, 2, 1e-4);
}

TEST_F(ItemsTest, OnlyOwnedItemsAtTheirLevelGiveTheirFirstAccountBonus) {
  // Golfer 1 offers 0, 6 and 9 from level 3: the first that is not zero, 6, counts and the 9 does
  // not. Golfer 5 offers 7 from level 2 but is at level 1. Club 1 gives its 3 from level 4, and
  // the 5 of club 2 is lost because it is not owned.
  Account::UpdateAccountUnlock();
  EXPECT_EQ((std::array{Account::characterUnlockPower, Account::characterUnlockBonus, Account::characterUnlockAbility,
                        Account::clubUnlockAccuracy, Account::clubUnlockGuide, Account::ballUnlockAccuracy}),
            (std::array{0, 6, 0, 0, 3, 2}));
}

TEST_F(ItemsTest, PowerComesFromTheGolferTablesWhenTheyHaveAnEntry) {
  Character::topPower = [](int itemId, int level) {
    return itemId == 1 && level == 3 ? std::optional(1350) : std::nullopt;
  };
  // The table's 1350 is not returned as it is but reads as 350; golfer 5 has no entry and reads as
  // 0.
  EXPECT_EQ(CharacterList::Get(1)->Power(), 350);
  EXPECT_EQ(CharacterList::Get(5)->Power(), 0);
  // The hook is static, so it has to be taken away again for later tests. Without it Power falls
  // back to 0.
  Character::topPower = nullptr;
  EXPECT_EQ(CharacterList::Get(1)->Power(), 0);
}

TEST_F(ItemsTest, SlotsOutsideADeckReadAsItemOneAndAreNeverWritten) {
  Deck::SetType(DeckType::PVE);
  Deck::SetData(DeckType::PVE, Reply::Parse(R"({"characterId1":99, "characterId2":5, "characterId4":5})"));
  // Valid slots are 1 to 4. The lowest integer is among the cases because subtracting one from it
  // to get an index would overflow.
  for (const int slot : {std::numeric_limits<int>::min(), 0, 5}) {
    Deck::SetCharacter(slot, 7);
    EXPECT_EQ(Deck::GetCharacter(slot), CharacterList::Get(1));
  }
  // The absent characterId3 is filled with item 1, and no 7 has been written. The lucky shot reads
  // the PVE deck.
  EXPECT_EQ(Deck::GetDeck(GameType::LuckyShot).character, (std::vector{99, 5, 1, 5}));
  EXPECT_EQ(&Deck::GetDeck(GameType::WorldShip), &Deck::championship);
  // Slot 1 holds 99, which no record has, so there is no current golfer. Golfer 5 sits in slots 2
  // and 4, and the first is reported.
  EXPECT_EQ(CharacterList::GetCurrent(), nullptr);
  EXPECT_EQ(CharacterList::Get(5)->DeckId(), 2);
}

TEST_F(ItemsTest, AGrantListsItsGoodsInOrderAndTakesTheServersTotals) {
  Emoji::SetData(Reply::Parse(R"({"emoji":[{"ID":1,"owned":true}, {"ID":2,"owned":false}]})"));
  Skill::skills.clear();
  Grant(R"({"gem":[{"reward":{"type":1,"value":1}}], "asset":{"gem":70}, "result":{"chestId":4,
      "emoji":[{"itemId":2}], "skill":[{"reward":{"param":9}}],
      "characterSkin":[{"itemId":5, "skinId":2, "refund_type":1}],
      "gold":[{"reward":{"type":2,"value":500}, "result":{"gold":12500, "gem":3}}],
      "skinTicket":[{"result":{"skinTicket":6}}],
      "golfclub":[{"itemId":2, "piece":3, "info":[2,"",1,1,0,10,1,1]}, {"itemId":1, "piece":8, "info":[1,"",1,1,0,10,4,1]}]}})");

  std::vector<std::array<int, 4>> listed;
  for (const RewardInfo& entry : Reward::list)
    listed.push_back({int(entry.type), entry.num, entry.param, entry.refund_piece});
  // The order is the reader's own, not the reply's: clubs, gold, skin, emoji. Skills and skin
  // tickets are applied but not listed, and the gem beside "result" is not counted.
  EXPECT_EQ(listed, (decltype(listed){{5, 3, 2, 0}, {5, 8, 1, 0}, {2, 500, 0, 0}, {9, 5, 2, 1}, {11, 1, 2, 0}}));
  EXPECT_EQ(Reward::Get(RewardType::GolfClub, 1)->num, 8);
  EXPECT_EQ(Reward::chestId, 4);
  EXPECT_EQ(Account::coin, 12500u);
  // The gold's own result says 3 gems, but the total under "asset" has the last word.
  EXPECT_EQ(Account::gem, 70u);
  EXPECT_EQ(Account::magicBoxTicket, 6);
  EXPECT_EQ(Skill::skills, std::vector{9});
  EXPECT_TRUE(Emoji::list[1].available);
  EXPECT_TRUE(CharacterList::Get(5)->skin_owns[1]);
  EXPECT_TRUE(GolfClubList::Get(2)->newItem);
  // Club 2 was not owned before and is new; club 1 was, so it just gains pieces.
  EXPECT_EQ(GolfClubList::GetNewItemCount(), 1);
}

TEST_F(ItemsTest, OnlyTheGrantInsideResultCountsButTheAssetsAlwaysDo) {
  Account::coin = 1;
  // Once "result" is there, the gold beside it is neither listed nor paid out as 99; the coins
  // come from "asset", 77.
  Grant(R"({"gold":[{"reward":{"type":2, "value":9}, "result":{"gold":99}}], "asset":{"gold":77},
      "result":{"luckyshotTicket":[{"reward":{"type":8, "value":1}, "result":{"luckyshotTicket":4}}]}})");
  ASSERT_EQ(Reward::list.size(), 1u);
  EXPECT_EQ(std::pair(Reward::list[0].type, Reward::list[0].num), std::pair(RewardType::LuckyshotTicket, 1));
  EXPECT_EQ(std::tuple(Account::coin, Account::luckyshotTicket, Reward::chestId), std::tuple(77u, 4, 0));

  // Without "result" a reply may wrap its grant in "reward"; a skin's pieces refill the golfer too.
  Grant(R"({"reward":{"characterSkin":[{"itemId":1, "skinId":3, "refund_type":2, "refund_value":0,
      "piece":{"info":[1, "x", 1, 1, 0, 3, 2, 1]}}]}})");
  // A grant is added behind the one already listed, hence index 1. A refund_value of 0 still gives
  // a refund_piece of 1.
  const RewardInfo& skin = Reward::list.at(1);
  EXPECT_EQ((std::array{int(skin.type), skin.num, skin.param, skin.refund_piece, int(skin.refund_type)}),
            (std::array{9, 1, 3, 1, 2}));
  EXPECT_EQ(CharacterList::Get(1)->level, 2);
  EXPECT_TRUE(CharacterList::Get(1)->skin_owns[2]);
}

TEST_F(ItemsTest, ADamagedGrantIsListedButLeavesTheRecordsAlone) {
  // With neither "result" nor "reward" the goods are read from the top of the reply. All nine are
  // listed, but the records refuse info that is missing, empty, no array or for another item: the
  // last club entry names item 1 and carries a record of item 2 at level 9. Skins 0 and 5 lie
  // outside the four places.
  Grant(R"({"golfclub":[{"itemId":1}, {"itemId":1, "info":{}}, {"itemId":2, "info":7}, {"itemId":40, "info":[1]},
      {"itemId":1, "info":[]}, {"itemId":1, "info":[2, "x", 1, 1, 0, 10, 9, 1]}],
      "characterSkin":[{"itemId":5, "skinId":0, "piece":{}}, {"itemId":5, "skinId":5}], "emoji":[{"itemId":-1}]})");
  GolfClubList::Get(1)->SetData(Reply::Parse("7"));
  EXPECT_EQ(Reward::list.size(), 9u);
  EXPECT_EQ(Reward::chestId, 0);
  ASSERT_EQ(GolfClubList::list.at(0).itemId, 1);
  EXPECT_EQ(GolfClubList::list[0].level, 4);
  EXPECT_FLOAT_EQ(GolfClubList::list[0].accuracy, 46);
  EXPECT_EQ(GolfClubList::GetNewItemCount(), 0);
  EXPECT_EQ(CharacterList::Get(5)->skin_owns, (std::array{true, false, false, false}));
}

}  // namespace
}  // namespace OV::Data
