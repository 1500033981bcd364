/*
 * Draws one notice row and deletes it on request. SetInfo looks the notice up by id and passes its
 * text and time on to be drawn. The delete button sends its request through RowRequest, and once
 * the server agrees the row collapses and has the inbox rebuild the notice tab.
 */
#include "screens/mail/MailList.h"

#include "data/MailBox.h"
#include "engine/core/Format.h"
#include "engine/ui/Ui.h"
#include "foundation/Dates.h"
#include "foundation/qxJsonTable.h"
#include "foundation/qxUtil.h"
#include "net/api/MailBox.h"
#include "screens/mail/GiftBox.h"
#include "screens/mail/RowRequest.h"
#include "shell/hub/MainUIManager.h"

REGISTER_COMPONENT(MailList);

namespace {

constexpr int kForgottenAfterDays = 30;
constexpr float kCollapseRise = 90, kCollapseSeconds = 0.5f, kRebuildAfter = 0.7f;

}  // namespace

void MailList::Describe(Fields& fields) {
  fields.FIELD(messageTxt).FIELD(timeTxt).FIELD(deleteButton);
  fields.ACTION(OnDeleteRelease);
}

// Shows days alone, or hours with minutes, or minutes with seconds: 3 days and 5 hours reads as 3
// days ago. A notice of 29 days still has a text and one of 30 has none, like a date that can't be
// parsed.
std::string MailList::AgeText(const std::string& sentAt) {
  const std::optional<DateTime> sent = Dates::Parse(sentAt);
  if (!sent) return "";
  const SpanParts age = Dates::Split(Dates::Now() - *sent);
  if (age.days >= kForgottenAfterDays) return "";
  // In the player's language: the server's own notices were dated in Korean, and their days in English, whatever the
  // language.
  if (age.days >= 1) return Localized("Main_Lang", "TIME_AGO", Localized("Main_Lang", "TIMER_D", age.days));
  if (age.hours >= 1) return Localized("Main_Lang", "TIMER_H_M", age.hours, age.minutes);
  // A notice dated slightly ahead of this clock reads as zero instead of a negative age.
  return Localized("Main_Lang", "TIMER_M_S", std::max(age.minutes, 0), std::max(age.seconds, 0));
}

void MailList::SetInfo(int id) {
  const auto& mails = OV::Data::MailBox::list;
  const auto mail = std::ranges::find(mails, id, &OV::Data::MailInfo::seq);
  // An unknown id changes nothing, and myId keeps its earlier value.
  if (mail == mails.end()) return;
  myId = id;
  TestSetInfo(mail->msg, mail->time);
}

// Despite its name, real notices are drawn here too, by way of SetInfo.
void MailList::TestSetInfo(const std::string& msg, const std::string& time) {
  messageTxt->SetPlainText(msg);
  timeTxt->SetText(AgeText(time));
  qxUtil::SetAllTextWithLang(node);
}

void MailList::OnDeleteRelease() {
  OV::Http::MailBox::DeleteMailBox(myId, Guard(RowRequest(deleteButton, [this] { DeleteMail(); })));
}

void MailList::DeleteMail() {
  const Handle<GiftBox> box = node->GetInParents<GiftBox>();
  const float rise = node->LocalPosition().y + kCollapseRise;
  Tween::Sequence(this)
      .Append(Tween::ScaleY(node, 0, kCollapseSeconds).Eased(Ease::InOutQuart))
      .Join(Tween::LocalMoveY(node, rise, kCollapseSeconds).Eased(Ease::InOutQuart))
      .Wait(kRebuildAfter - kCollapseSeconds)
      .Call([box] {
        if (box) box->ResetList(GiftBox::kMailTab);
      });
}
