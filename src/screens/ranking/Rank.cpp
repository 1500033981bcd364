/*
 * Runs the ranking screen: one set of widgets serves three tabs, each reading its own shared page
 * of data. Turning a tab on clears the rows and sends a request; OnTop then selects the tab and
 * draws from the page. SelectTab works from data already held, which lets OnEnable fill the panel
 * before a reply comes. The hall of fame takes the list's place, and the two objects are switched
 * in opposite directions.
 */
#include "screens/ranking/Rank.h"

#include "data/Account.h"
#include "data/Ranking.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/qxJsonTable.h"
#include "foundation/qxUtil.h"
#include "net/api/Ranking.h"
#include "screens/ranking/LastRankPopup.h"
#include "screens/ranking/RankInfoPopup.h"
#include "screens/ranking/RankList.h"
#include "shell/hub/MainUIManager.h"
#include "shell/parts/Countdown.h"

REGISTER_COMPONENT(Rank);

using namespace OV::Data;

namespace {

// The values index menuTxtArr, so its texts must keep this order.
enum Tab { kLeague, kCountry, kWorld };

// Returns a reference to the shared page, so a call made after a reply sees the new data. An
// unknown tab falls back to the league.
const Ranking& PageOf(int tab) {
  switch (tab) {
    case kCountry: return LocalRanking::ranking;
    case kWorld: return WorldRanking::ranking;
    default: return LeagueRanking::ranking;
  }
}

Sprite RewardIcon(RewardType type) {
  return Sprite::Load(type == RewardType::Gold ? "Images/Icon_Coin" : "UI_NEW/icon/icon_gem_01");
}

}  // namespace

void Rank::Describe(Fields& fields) {
  fields.FIELD(tabNameTxt).FIELD(remainTimeTxt).FIELD(thumImg).FIELD(rewardImg).FIELD(rankCoinTxt);
  fields.FIELD(infoButton).FIELD(hallOfFameButton).FIELD(topPanel).FIELD(rankingObject).FIELD(hallOfFameObject);
  fields.FIELD(listView).FIELD(row).FIELD(scrollView).FIELD(myRank);
  fields.ACTION(OnInfoRelease).ACTION(OnLastResultRelease).ACTION(OnHallOfFame).ACTION(OnCloseHallOfFame);
}

// The league's page picks the tab; the screen starts from the league with what is already held.
void Rank::OnEnable() {
  rankingObject->SetActive(true);
  hallOfFameObject->SetActive(false);
  qxUtil::SetAllTextWithLang(node);
  menuTxtArr = {Localized("Mission_Gift_Rank_Lang", "LEAGUE"), Localized("Mission_Gift_Rank_Lang", "COUNTRY"),
                Localized("Mission_Gift_Rank_Lang", "WORLD")};
  // Needs menuTxtArr filled first, since SetTopInfo takes the tab's title from it.
  SelectTab(kLeague);
  SetMyRankInfo(kLeague);
  SetSeasonEndTime();
  if (const auto hub = MainUIManager::Instance()) hub->OpenFlyingRewardPage();
}

void Rank::OnDisable() {
  if (const auto hub = MainUIManager::Instance()) hub->HideFlyingRewardPage();
}

// The handlers ignore a false value, so a tab being turned off sends no request.
void Rank::OnReleaseTabMenu0(bool on) {
  if (on) Request(kLeague);
}
void Rank::OnReleaseTabMenu1(bool on) {
  if (on) Request(kCountry);
}
void Rank::OnReleaseTabMenu2(bool on) {
  if (on) Request(kWorld);
}

// A tab always leads back from the hall of fame to its list.
void Rank::Request(int tab) {
  OnCloseHallOfFame();
  DestoryList();
  // The reply carries the tab it was asked for, so a late answer is drawn with its own page, not
  // with that of whichever tab is current by then.
  auto reply = Guard([this, tab](int err, const std::string&) { OnTop(tab, err); });
  switch (tab) {
    case kCountry: return OV::Http::Ranking::GetLocalRankingTop(reply);
    case kWorld: return OV::Http::Ranking::GetWorldRankingTop(reply);
    default: return OV::Http::Ranking::GetLeagueRankingTop(reply);
  }
}

// The reply handled last decides what the screen shows; a refused one leaves the list empty.
void Rank::OnTop(int tab, int err) {
  if (err > 0) return;
  if (tab == kLeague) {
    topPanel->SetActive(true);
    myRank->SetActive(true);
  }
  SelectTab(tab);
  // Request has already cleared the rows, but two requests sent in quick succession can both be
  // answered. Without this second clearing, the later reply's rows would be added below those of
  // the earlier one.
  DestoryList();
  SetMyRankInfo(tab);
  DrawList(tab);
}

void Rank::SelectTab(int menuNum) {
  curTab = menuNum;
  SetTopInfo(menuNum);
  SetMyRankInfo(menuNum);
  ResetScroll();
  infoButton->SetActive(menuNum == kLeague);
  hallOfFameButton->SetActive(menuNum == kWorld);
}

void Rank::SetMyRankInfo(int menuNum) { myRank->SetInfo(PageOf(menuNum).myRank); }

void Rank::SetTopInfo(int menuNum) {
  // at() throws for a number outside 0 to 2, whereas PageOf would quietly take the league.
  tabNameTxt->SetText(menuTxtArr.at(menuNum));
  if (menuNum == kLeague) {
    thumImg->sprite = MainUIManager::LoadThumSprite(SpriteKind::SpriteLeague, Account::league);
  } else {
    thumImg->SetActive(true);
    thumImg->sprite = menuNum == kCountry
                          ? MainUIManager::LoadThumSprite(SpriteKind::SpriteFlag, PageOf(menuNum).myRank.country_code)
                          : Sprite::Load("UI_NEW/icon/icon_rank_world_01");
  }
  const auto& bands = PageOf(menuNum).rewardList;
  // Stops at the shortest of the three lists. With three bands and five widgets, the last two
  // widgets keep what they showed before.
  for (size_t j = 0; j < bands.size() && j < rewardImg.size() && j < rankCoinTxt.size(); ++j) {
    rankCoinTxt[j]->SetText(bands[j].num);
    rewardImg[j]->sprite = RewardIcon(bands[j].type);
  }
}

// Appends to rankList without clearing it, so callers run DestoryList first, as OnTop does. The
// three public variants below follow the same rule.
void Rank::DrawList(int tab) { DrawRankingRows(row, listView.Get(), PageOf(tab).list, rankList); }

void Rank::DrawLeagueList() { DrawList(kLeague); }
void Rank::DrawLocalList() { DrawList(kCountry); }
void Rank::DrawWorldList() { DrawList(kWorld); }

void Rank::DestoryList() { DestroyRankingRows(rankList); }

void Rank::ResetScroll() { scrollView->ScrollToStart(); }

void Rank::SetSeasonEndTime() {
  remainTimeTxt->prefix = Localized("Mission_Gift_Rank_Lang", "SEASON_END") + "\n";
  remainTimeTxt->CountTo(Account::seasonEndTime);
}

void Rank::OnInfoRelease() {
  const auto hub = MainUIManager::Instance();
  if (!hub) return;
  if (const Handle<RankInfoPopup> popup = hub->Find<RankInfoPopup>()) {
    // The popup's own OnEnable does not fill the tier rows, so they are written here before each
    // opening.
    popup->SetInfo();
    hub->OpenPopup(popup->node);
  }
}

// From here the season's reward is only looked at; the home page's chain offers the claim.
void Rank::OnLastResultRelease() {
  const auto hub = MainUIManager::Instance();
  if (!hub) return;
  if (const Handle<LastRankPopup> popup = hub->Find<LastRankPopup>()) {
    hub->OpenPopup(popup->node);
    // Comes after OpenPopup: a first showing fills the popup, and ShowResult hides the close
    // button while the reward is unclaimed. This call then offers the close button in place of the
    // claim.
    popup->SetGetButtonVisible(false);
  }
}

void Rank::OnHallOfFame() {
  rankingObject->SetActive(false);
  hallOfFameObject->SetActive(true);
}

void Rank::OnCloseHallOfFame() {
  hallOfFameObject->SetActive(false);
  rankingObject->SetActive(true);
}
