/*
 * Rebuilds the table as it stood before the match from the list that came after it, then plays the
 * climb. SetInfo copies the list, finds the player's new and old positions, draws the rows and
 * starts a timed sequence. MoveList runs beside that sequence, moving the player's row up one
 * place per step while the overtaken row moves down. Both rely on the numbers held by the rows,
 * which DrawPreList must have set first.
 */
#include "screens/ranking/RankChange.h"

#include <algorithm>

#include "data/Account.h"
#include "data/MatchResults.h"
#include "engine/animation/Tween.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/qxJsonTable.h"
#include "screens/ranking/RankList.h"
#include "shell/popup/PopUpController.h"

REGISTER_COMPONENT(RankChange);

using namespace OV::Data;

namespace {

constexpr float kStepSeconds = 0.3f;    // one place climbed
constexpr float kFollowSeconds = 0.5f;  // the list keeping the climbing row in view
constexpr int kFollowFromStep = 3;
constexpr int kFollowFromPlaces = 3;
constexpr int kStartAtBottomAbove = 10;  // places climbed beyond which the row starts at the bottom
constexpr int kTopRows = 6;              // an old place among these shows the list from its top

int IndexOf(const std::vector<RankingInfo>& list, auto matches) {
  const auto found = std::ranges::find_if(list, matches);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

void RankChange::Describe(Fields& fields) {
  fields.FIELD(row).FIELD(listPanel).FIELD(myScrollRect).FIELD(lightObj).FIELD(rankUpTxt).FIELD(listHeight);
}

void RankChange::SetInfo() {
  RankInfolist = RankingChange::ranking.list;
  myListIndex = IndexOf(RankInfolist, [](const RankingInfo& entry) { return entry.nick == Account::nick_unique; });
  fromRank = BattleResult::rank_from;
  toRank = BattleResult::rank_to;
  // The position in the new list of whoever now holds the player's old place, or -1 if the list
  // does not reach that far.
  fromindex = IndexOf(RankInfolist, [this](const RankingInfo& entry) { return entry.rank == fromRank; });
  rankUpTxt->SetText("");

  DrawPreList(fromRank, toRank);
  myScrollRect->SetPosition(StartScroll());

  const int places = fromRank - toRank;
  // The waits and the spin add up to 1.5 + 2 + 2 = 5.5 seconds and do not wait for MoveList. At
  // 0.3 seconds a step, a climb of ten places takes 3 seconds and is still running when the light
  // appears.
  Tween::Sequence(this)
      .Wait(1.5f)
      .Call(Guard([this] { Start(MoveList()); }))
      .Wait(2)
      .Call(Guard([this, places] {
        lightObj->SetActive(true);
        SetFx(places);
      }))
      .Append(Tween::Spin(lightObj, Vec3(0, 0, -360), 2))
      .Call(Guard([this] {
        lightObj->SetActive(false);
        rankUpTxt->SetText("");
        if (Handle<PopUpController> popup = PopUpController::Of(this))
          popup->ClosePopup();
        else
          SetActive(false);
      }));
}

// Vertical, 1 at the top: an old place near the top shows the top, a later one scrolls a tenth per row.
float RankChange::StartScroll() const {
  if (fromindex == -1) return 0;
  if (fromindex < kTopRows) return 1;
  // Index 7 gives 0.3, and index 10 or later gives 0, the bottom.
  return std::max(0.f, 1 - fromindex / 10.f);
}

// Everyone between the new place and the old one shows the place they held before the player passed them. A list
// that lacks the player shifts nobody up for them.
void RankChange::DrawPreList(int from, int to) {
  DeleteListAll();
  for (int i = 0; i < std::ssize(RankInfolist); ++i) {
    if (i == myListIndex) continue;
    const RankingInfo& entry = RankInfolist[i];
    // Say the player rose from 8 to 5 and the list holds 5 to 9, so myListIndex is 0 and fromindex
    // 3. The entries now at 6, 7 and 8 show 5, 6 and 7. The one at 9 gets both corrections, which
    // cancel out, and stays 9. The gap at 8 is the player's.
    int shown = entry.rank;
    if (fromindex != -1 && i > fromindex) ++shown;
    if (myListIndex != -1 && i > myListIndex) --shown;
    Handle<RankList> other = row.Instantiate<RankList>(listPanel.Get());
    other->SetInfo(entry, shown);
    other->SetKey(static_cast<int>(rankList.size()));
    rankList.push_back(other);
  }
  if (myListIndex != -1) {
    const RankingInfo& mine = RankInfolist[myListIndex];
    myRankList = row.Instantiate<RankList>(listPanel.Get());
    myRankList->SetInfo(mine, RankInfolist.back().rank);
    myRankList->SetKey(static_cast<int>(rankList.size()));
    // A long climb, or an old place outside the list, starts from the last row with the last
    // entry's number instead of the true old place.
    if (from - to > kStartAtBottomAbove || fromindex == -1) {
      rankList.push_back(myRankList);
    } else {
      myRankList->SetRank(from);
      // rankList lacks the player at this point, so it is one shorter than RankInfolist; fromindex
      // is then at most its size, and the insertion stays in range.
      rankList.insert(rankList.begin() + fromindex, myRankList);
    }
    myRankList->SetMyBg(true);
  }
  for (int position = 0; position < std::ssize(rankList); ++position) PlaceRow(*rankList[position], position);
  // Must follow the loop above, because PlaceRow sets the sibling index of each row, this one
  // included.
  if (myRankList) myRankList->node->SetSiblingIndex(-1);  // it climbs over the others
  myScrollRect->content->SetSizeDelta(Vec2(myScrollRect->content->SizeDelta().x, listHeight * rankList.size()));
}

void RankChange::PlaceRow(RankList& shown, int position) {
  shown.node->SetSiblingIndex(position);
  // Rows are placed by their centres: with a height of 253 the first lies at -126.5 and the second
  // at -379.5, so a climb of one place is a move of +253.
  shown.node->SetAnchoredPosition(Vec2(0, -(position + 0.5f) * listHeight));
}

Routine RankChange::MoveList() {
  // The handle is tested again after each wait, since DeleteListAll may have emptied it meanwhile;
  // the climb then ends.
  for (int step = 0; myRankList && myRankList->GetMyRank() != toRank;) {
    MoveMyList();
    ++step;
    for (const Handle<RankList>& other : rankList) {
      // MoveMyList has already lowered the player's number, so the row sharing it is the one just
      // overtaken. Going from 8 to 7, the player meets the other 7, which becomes 8 and slides
      // down.
      if (!other || other == myRankList || other->GetMyRank() != myRankList->GetMyRank()) continue;
      other->SetRank(other->GetMyRank() + 1);
      Tween::AnchoredMoveY(other, other->node->AnchoredPosition().y - listHeight, kStepSeconds);
    }
    // For climbs of three places or more, the panel moves down a row from the third step on,
    // against the player's upward move.
    if (fromRank - toRank >= kFollowFromPlaces && step >= kFollowFromStep)
      Tween::AnchoredMoveY(listPanel, listPanel->AnchoredPosition().y - listHeight, kFollowSeconds);
    co_await Seconds(kStepSeconds);
  }
}

void RankChange::MoveMyList() {
  // Needs a valid myListIndex; DrawPreList makes myRankList only when there is one, and MoveList
  // checks that row before calling.
  const RankingInfo& mine = RankInfolist[myListIndex];
  myRankList->SetCoin(mine.prize);
  Tween::AnchoredMoveY(myRankList, myRankList->node->AnchoredPosition().y + listHeight, kStepSeconds);
  myRankList->SetRank(myRankList->GetMyRank() - 1);
}

void RankChange::SetFx(int num) {
  // Starts from nothing, so the text pops up to 1.2 and settles at 1, half a second in all, while
  // the light is turning.
  rankUpTxt->node->SetLocalScale(Vec3(0, 0, 1));
  rankUpTxt->SetText(Localized("Ingame_Lang", "RANK_STEP_UP", num));
  Tween::Sequence(this).Wait(0.2f).Append(Tween::Scale(rankUpTxt, 1.2f, 0.2f)).Append(Tween::Scale(rankUpTxt, 1, 0.1f));
}

void RankChange::DeleteListAll() {
  DestroyRankingRows(rankList);
  // Without this, a later list that lacks the player would still hold the handle of the old row.
  myRankList = {};
}
