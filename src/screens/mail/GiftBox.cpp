/*
 * Runs the inbox panel: it switches between gifts and notices, asks the server for a list when
 * needed, and builds one row per entry. Opening the panel clears the rows and the request flags,
 * and choosing a tab then draws it. Both tabs share one list view, so rows of both kinds are
 * removed before a tab is drawn. A row that has been claimed or deleted calls ResetList once it
 * has collapsed, which rebuilds its tab.
 */
#include "screens/mail/GiftBox.h"

#include "data/GiftBox.h"
#include "data/MailBox.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Ui.h"
#include "net/api/GiftBox.h"
#include "net/api/MailBox.h"
#include "screens/mail/GiftList.h"
#include "screens/mail/MailList.h"

REGISTER_COMPONENT(GiftBox);

namespace {

constexpr float kRowStagger = 0.1f, kRowGrowSeconds = 0.2f;
constexpr float kRowDrop = 80;  // how far below its place a rebuilt row starts

template <class Row>
void DestroyRows(std::vector<Handle<Row>>& rows) {
  // The vector is emptied before the first row goes, so it never holds a half-destroyed list.
  for (const Handle<Row>& row : std::exchange(rows, {})) {
    // A gift shown by the reveal destroys its own row and leaves its handle behind in giftList.
    if (!row) continue;
    Tween::KillOn(row->node);
    row->node->SetActive(false);  // out of the list's layout at once
    row->node->Destroy();
  }
}

}  // namespace

void GiftBox::Describe(Fields& fields) {
  fields.FIELD(toggleButtonArr).FIELD(listView).FIELD(emptyTxt).FIELD(giftRow).FIELD(mailRow);
  fields.ACTION(SetTab).ACTION(OnTabRelease);
}

void GiftBox::OnEnable() {
  reqGiftList = reqMailList = false;
  OV::Data::GiftBox::ClearCount();
  DestroyGiftRows();
  DestroyMailRows();
  ShowEmpty();
}

void GiftBox::SetTab(int tabNum) {
  // The toggles are set quietly, and the tab is then drawn by the one direct call below.
  for (int tab = 0; tab < std::ssize(toggleButtonArr); ++tab) toggleButtonArr[tab]->SetOnQuietly(tab == tabNum);
  OnTabRelease(tabNum);
}

void GiftBox::OnTabRelease(int tabNum) {
  DestroyGiftRows();
  DestroyMailRows();
  // An index out of range, or a tab whose toggle is off, leaves the panel cleared.
  if (tabNum < 0 || tabNum >= std::ssize(toggleButtonArr) || !toggleButtonArr[tabNum]->IsOn()) return ShowEmpty();
  // Noted before the request, because the player may change tabs while it is out; the reply draws
  // only if its own tab is still the one shown.
  shownTab = tabNum;
  if (tabNum == kMailTab) {
    // The flag is set when the request goes out, not when it is answered. A second visit before
    // the reply draws what the list holds by then, and the reply draws it again.
    if (std::exchange(reqMailList, true)) return FirstDrawMailList();
    OV::Http::MailBox::GetMailBox(Guard([this](int, const std::string&) {
      if (shownTab == kMailTab) FirstDrawMailList();
    }));
  } else {
    if (std::exchange(reqGiftList, true)) return FirstDrawGiftList();
    OV::Http::GiftBox::GetGiftList(Guard([this](int, const std::string&) {
      if (shownTab == kGiftTab) FirstDrawGiftList();
    }));
  }
}

void GiftBox::FirstDrawGiftList() {
  // A late reply can find rows already drawn, and they would otherwise appear twice.
  DestroyGiftRows();
  for (const OV::Data::GiftInfo& gift : OV::Data::GiftBox::list) {
    const Handle<GiftList> row = giftRow.Instantiate<GiftList>(listView.Get());
    row->SetInfo(gift.giftId);
    giftList.push_back(row);
  }
  ShowEmpty();
}

void GiftBox::FirstDrawMailList() {
  DestroyMailRows();
  for (const OV::Data::MailInfo& mail : OV::Data::MailBox::list) {
    const Handle<MailList> row = mailRow.Instantiate<MailList>(listView.Get());
    row->SetInfo(mail.seq);
    mailList.push_back(row);
  }
  ShowEmpty();
}

// Each rebuilt row starts flat and a little below its place, and grows up into it, one after the other.
void GiftBox::ResetList(int tabNum) {
  DestroyGiftRows();
  DestroyMailRows();
  shownTab = tabNum == kGiftTab ? kGiftTab : kMailTab;
  shownTab == kGiftTab ? FirstDrawGiftList() : FirstDrawMailList();
  std::vector<Node*> rows;
  // Just one of the two lists has rows here, as both were cleared and one was drawn.
  for (const auto& row : giftList) rows.push_back(row->node);
  for (const auto& row : mailList) rows.push_back(row->node);
  Layout::Apply(listView.Get());  // their places, now, so that each can start below its own
  for (int k = 0; k < std::ssize(rows); ++k) {
    Node* row = rows[k];
    const Vec3 place = row->LocalPosition();
    row->SetLocalPosition(Vec3(place.x, place.y - kRowDrop, place.z));
    row->SetLocalScale(Vec3(1, 0, 1));
    // Row k starts at k × 0.1 s and takes 0.2 s, so neighbours overlap: row 3 moves from 0.3 to
    // 0.5 s.
    Tween::Sequence(row)
        .Wait(static_cast<float>(k) * kRowStagger)
        .Append(Tween::ScaleY(row, 1, kRowGrowSeconds).Eased(Ease::InOutQuart))
        .Join(Tween::LocalMoveY(row, place.y, kRowGrowSeconds).Eased(Ease::InOutQuart));
  }
}

void GiftBox::DestroyGiftRows() { DestroyRows(giftList); }

void GiftBox::DestroyMailRows() { DestroyRows(mailList); }

// An empty tab says so, rather than leaving a blank panel.
void GiftBox::ShowEmpty() { emptyTxt->SetActive(giftList.empty() && mailList.empty()); }
