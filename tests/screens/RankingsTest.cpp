// The league's neighbourhood climbing after a win, and the rows that every ranking shares.
#include <gtest/gtest.h>

#include "data/Account.h"
#include "data/MatchResults.h"
#include "data/Ranking.h"
#include "data/Reward.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "foundation/qxJsonTable.h"
#include "harness/Lobby.h"
#include "screens/ranking/LastRankPopup.h"
#include "screens/ranking/RankChange.h"
#include "screens/ranking/RankList.h"

namespace {

namespace Data = OV::Data;

// Stands both in the account and in the list's entry; the display finds the player's row by this
// match.
constexpr const char* kMe = "me#0001";

// Places 5 to 15 as the server sends them after the match; the player holds the new place.
std::vector<Data::RankingInfo> Neighbourhood(int newPlace, bool withMe) {
  std::vector<Data::RankingInfo> list;
  for (int place = 5; place <= 15; ++place) {
    Data::RankingInfo& entry = list.emplace_back();
    entry.rank = place, entry.prize = 1000 - place, entry.level = 7;
    // Without the player a rival holds the new place too, so the list has the same eleven entries
    // either way.
    entry.nick = place == newPlace && withMe ? kMe : "rival" + std::to_string(place);
  }
  return list;
}

// Sets up one display over the lobby with a chosen climb and lets a test read it as time passes.
// The game is declared before the handle, so it is destroyed after it.
struct Climb {
  Game game;
  Handle<RankChange> display;

  Climb(int from, int to, bool withMe) {
    Lobby::EnterAsRegular(game);
    // The display takes the player, the list and both places from shared data, so all of it must
    // be in place before SetInfo.
    Data::Account::nick_unique = kMe;
    Data::RankingChange::ranking.list = Neighbourhood(to, withMe);
    Data::BattleResult::rank_from = from, Data::BattleResult::rank_to = to;
    Node* shown = Template::Load("RankChange").Instantiate(game.Find("HomePage")->Parent());
    shown->SetActive(true);
    display = shown->Get<RankChange>();
    display->SetInfo();
    game.Step();
  }

  std::vector<int> Places() const {
    std::vector<int> places;
    for (const auto& row : display->Rows()) places.push_back(row->GetMyRank());
    return places;
  }
  // A display that was destroyed and one that was only hidden both count as closed; the handle is
  // tested first so that a dead one is not followed.
  bool Open() const { return display && display->IsActive(); }
  bool LightOn() const { return display->node->Find("Light")->IsActive(); }
};

TEST(RankChange, ThePlayerClimbsFromTwelfthToNinthPastTheRowsItOvertook) {
  Climb climb(12, 9, true);
  // Indexes count from the list's first place, 5: the new place 9 is at 9 - 5 = 4, and the climb
  // starts at 12 - 5 = 7.
  ASSERT_EQ(climb.display->MyListIndex(), 4);
  ASSERT_EQ(climb.display->FromIndex(), 7);
  // Before the climb: the three overtaken rows still show 9, 10 and 11, and the player sits at 12, eighth from the top.
  EXPECT_EQ(climb.Places(), (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(climb.display->Rows().at(7), climb.display->MyRow());
  const float startY = climb.display->MyRow()->node->AnchoredPosition().y;
  climb.game.Wait(1.4f);
  EXPECT_EQ(climb.display->MyRow()->GetMyRank(), 12) << "the climb waits 1.5 s";

  // 2.8 s after the start: the 1.5 s of waiting are over, and so are the three steps of the climb.
  climb.game.Wait(1.4f);
  EXPECT_EQ(climb.display->MyRow()->GetMyRank(), 9);
  std::vector<int> overtaken;
  // The climb moves rows on screen without reordering Rows(), so the overtaken rows are still at 4
  // to 6. Each gave up one place: 9, 10 and 11 became 10, 11 and 12.
  for (int position : {4, 5, 6}) overtaken.push_back(climb.display->Rows().at(position)->GetMyRank());
  EXPECT_EQ(overtaken, (std::vector<int>{10, 11, 12}));
  // One place is 152 units high and y grows upwards, so three places are 456.
  EXPECT_NEAR(climb.display->MyRow()->node->AnchoredPosition().y - startY, 3 * 152, 0.5f);
  EXPECT_FALSE(climb.LightOn());

  climb.game.Wait(0.8f);  // 3.6 s
  EXPECT_TRUE(climb.LightOn());
  // The number in the text is the places gained, 12 - 9 = 3.
  EXPECT_EQ(climb.display->node->Find("RankUp")->Get<Text>()->GetText(), Localized("Ingame_Lang", "RANK_STEP_UP", 3));
  // 5.3 s after the start the display is still there; it closes before 5.6 s.
  climb.game.Wait(1.7f);
  EXPECT_TRUE(climb.Open());
  climb.game.Wait(0.3f);  // 5.6 s
  EXPECT_FALSE(climb.Open());
}

// A list without the player's own entry must not shift every place by one, and the display still closes.
TEST(RankChange, WithoutThePlayersEntryTheListStandsAsSentAndStillCloses) {
  Climb climb(12, 9, false);
  // An index of -1 and an empty row are how the display says that the player is not in the list,
  // so code using either has to check first.
  EXPECT_EQ(climb.display->MyListIndex(), -1);
  EXPECT_FALSE(climb.display->MyRow());
  EXPECT_EQ(climb.Places(), (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16}));
  // The light and the closing keep the times of a real climb, 3.6 s and 5.6 s, although no row
  // moves.
  climb.game.Wait(3.6f);
  EXPECT_TRUE(climb.LightOn());
  climb.game.Wait(2);
  EXPECT_FALSE(climb.Open());
}

// Place 40 lies far below a list that ends at 15, so the player's row starts as the last one and
// shows 15, not 40.
TEST(RankChange, AClimbOfMoreThanTenPlacesStartsAtTheBottomWithTheLastPlace) {
  Climb climb(40, 6, true);
  EXPECT_EQ(climb.display->Rows().back(), climb.display->MyRow());
  EXPECT_EQ(climb.display->MyRow()->GetMyRank(), 15);
  // 2.8 s cover the wait and four steps of 0.3 s: 15 - 4 = 11. A lower number passes too, since
  // only a slower climb would be wrong.
  climb.game.Wait(1.5f + 0.3f * 4 + 0.1f);
  EXPECT_LE(climb.display->MyRow()->GetMyRank(), 11);
  // By 5.8 s all nine places from 15 to 6 are climbed and the display has closed, so a long climb
  // does not hold it open.
  climb.game.Wait(3);
  EXPECT_FALSE(climb.Open());
}

// Another player's nick is theirs to choose: its tags stay letters, and a long one gives way rather than overflowing.
TEST(RankingRow, ANickIsShownPlainAndCutToFit) {
  Game game;
  Lobby::EnterAsRegular(game);
  Data::RankingInfo entry;
  entry.rank = 4, entry.nick = "<color=red>Bartholomew_the_Magnificent_of_the_Greens</color>";
  Handle<RankList> row = Template::Load("RankRow").Instantiate<RankList>(game.Find("HomePage"));
  row->SetInfo(entry);
  game.Step();
  Text* name = row->node->Find("Who/NameTxt")->Get<Text>();
  EXPECT_FALSE(name->rich);
  // GetText gives the whole nick, tags included, even when less is drawn; the cut shows only in
  // the drawn size, which may pass the box by half a unit.
  EXPECT_EQ(name->GetText(), entry.nick);
  EXPECT_LE(name->DrawnSize().x, row->node->Find("Who/NameTxt")->Size().x + 0.5f);
}

}  // namespace

namespace {

// The hall of fame replaces the list until a tab is chosen again; a season without a league place offers no claim.
TEST(Rankings, TheWorldTabLeadsToTheHallOfFameAndAnyTabBackAndLastSeasonWithoutAPlaceOnlyCloses) {
  Game game;
  Lobby::EnterAsRegular(game);
  game.Tap("BottomBar/Rank");
  game.Tap("ChapterPage/Tabs/Tab3");
  game.Wait(0.5f);
  // The world tab has no Info, and its HallOfFame button is gone again once the league tab is
  // chosen.
  EXPECT_FALSE(game.Sees("ChapterPage/Rank/TopPanel/Info"));
  game.Tap("ChapterPage/Rank/TopPanel/HallOfFame");
  game.WaitFor("ChapterPage/Rank/HallOfFame/List/Content/HallOfFameRow");
  EXPECT_FALSE(game.Sees("ChapterPage/Rank/Ranking"));
  game.Tap("ChapterPage/Tabs/Tab1");
  game.Wait(0.5f);
  EXPECT_TRUE(game.Sees("ChapterPage/Rank/Ranking"));
  EXPECT_FALSE(game.Sees("ChapterPage/Rank/TopPanel/HallOfFame"));

  // Set after entering the lobby and before the popup opens, so that the popup finds a season
  // without a place.
  Data::MyLastResultInfo::leagueRank = 0;
  game.Tap("ChapterPage/Rank/TopPanel/Last");
  game.WaitFor("LastRankPopup");
  game.Wait(0.5f);
  EXPECT_TRUE(game.Sees("LastRankPopup/TxtNoLastResult"));
  EXPECT_FALSE(game.Sees("LastRankPopup/Get"));
  EXPECT_FALSE(game.Sees("LastRankPopup/PanelInfo"));
  game.Tap("LastRankPopup/X");
  // The popup takes a moment to go after the tap on X.
  game.Wait(0.6f);
  EXPECT_FALSE(game.Sees("LastRankPopup"));
}

}  // namespace

namespace {

TEST(Rankings, AClaimedSeasonRewardEmptiesThePendingListAndClosesThePopupAMomentLater) {
  Game game;
  Lobby::EnterAsRegular(game);
  Data::MyLastResultInfo::leagueRank = 3, Data::MyLastResultInfo::rewardAcquired = false;
  game.Tap("BottomBar/Rank");
  game.Tap("ChapterPage/Tabs/Tab1");
  game.Tap("ChapterPage/Rank/TopPanel/Last");
  LastRankPopup* popup = game.WaitFor("LastRankPopup")->Get<LastRankPopup>();
  game.Wait(0.5f);
  EXPECT_EQ(game.TextOf("LastRankPopup/PanelInfo/League/Rank"), "3");
  // Fills the pending rewards by hand. Left in place, they would be there for a reveal to show
  // after the popup.
  Data::Reward::list = {{.type = Data::RewardType::Gem, .num = 100}, {.type = Data::RewardType::Gold, .num = 500}};
  Data::MyLastResultInfo::rewardAcquired = true;  // as the claim's reply records it
  // Hands the popup its reply directly, so no claim is sent. The record above has to come first,
  // as it would with a real reply.
  popup->OnGetMyLastResultReward(0, "");
  EXPECT_TRUE(Data::Reward::list.empty()) << "no reveal follows a claim";
  // The popup is still open after 0.2 s and gone by 0.8 s.
  game.Wait(0.2f);
  EXPECT_TRUE(game.Sees("LastRankPopup"));
  game.Wait(0.6f);
  EXPECT_FALSE(game.Sees("LastRankPopup"));
}

}  // namespace

namespace {

// The world's top list is the longest; a later tab's reply replaces its rows rather than adding to them, and only the
// player's own row is highlighted.
TEST(Rankings, EachTabDrawsEveryRowOfItsTopListInOrderAndReplacesThoseBefore) {
  Game game;
  Lobby::EnterAsRegular(game);
  game.Tap("BottomBar/Rank");
  // Rows count as drawn when their number and first place match the page's data. An empty list
  // never does, so a wait cannot end before there is something to show.
  const auto drawn = [&](const Data::Ranking& page) {
    const Node* content = game.Find("ChapterPage/Rank/Ranking/List/Content");
    return content && !page.list.empty() && content->ChildCount() == std::ssize(page.list) &&
           content->Children().front()->Get<RankList>()->GetMyRank() == page.list.front().rank;
  };
  // Asked for anew at each use, because a change of tab replaces the rows and a kept list could
  // point at removed ones.
  const auto rows = [&] { return game.Find("ChapterPage/Rank/Ranking/List/Content")->Children(); };

  game.Tap("ChapterPage/Tabs/Tab3");
  game.WaitUntil([&] { return drawn(Data::WorldRanking::ranking); }, "the world's rows");
  ASSERT_GE(std::ssize(rows()), 100);
  // Makes the fifth entry the player's own, so that the highlighted row is known. The rows on
  // screen were drawn before this, which is why the world tab is opened once more below.
  Data::Account::nick_unique = Data::WorldRanking::ranking.list.at(4).nick;

  game.Tap("ChapterPage/Tabs/Tab1");
  game.WaitUntil([&] { return drawn(Data::LeagueRanking::ranking); }, "the league's rows");
  game.Tap("ChapterPage/Tabs/Tab3");
  game.WaitUntil([&] { return drawn(Data::WorldRanking::ranking); }, "the world's rows again");
  game.Step();
  std::vector<int> places, highlighted;
  for (const Node* row : rows()) {
    places.push_back(row->Get<RankList>()->GetMyRank());
    if (row->Find("MyBg")->IsActive()) highlighted.push_back(places.back());
  }
  std::vector<int> sent;
  for (const Data::RankingInfo& entry : Data::WorldRanking::ranking.list) sent.push_back(entry.rank);
  // Comparing the whole sequence catches rows that are missing, doubled or out of order, which the
  // count and first place in drawn cannot.
  EXPECT_EQ(places, sent);
  EXPECT_EQ(highlighted, std::vector<int>{sent.at(4)});
}

}  // namespace
