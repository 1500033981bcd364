/*
 * Shows the maintenance message and an end time converted to local time, then checks that end at
 * every fixed step. When it has passed, or after a fixed wait if no end was announced, scene 0 is
 * loaded.
 */
#include "shell/boot/MaintenancePopup.h"

#include "engine/ui/Text.h"
#include "foundation/qxJsonTable.h"
#include "foundation/qxUtil.h"
#include "net/api/HttpRequest.h"

REGISTER_COMPONENT(MaintenancePopup);

namespace {

constexpr int kEmergencyState = 2;
constexpr float kBlindRetrySeconds = 60;

}  // namespace

void MaintenancePopup::Describe(Fields& fields) { fields.FIELD(messageTxt).FIELD(remainTimeTxt); }

void MaintenancePopup::SetInfo(const std::string& time) {
  const bool isEmergency = OV::Http::HttpRequest::_serviceState == kEmergencyState;
  messageTxt->SetText(Localized("Error_Lang", isEmergency ? "DSC_MAINTENANCE_2" : "DSC_MAINTENANCE_1"));
  timeTo = qxUtil::ConvertServerTimeToLocalTime(time);
  // With no end to count down to, the game still has to find out when the service is back.
  remainTimeTxt->SetActive(!timeTo.empty());
  if (timeTo.empty()) After(kBlindRetrySeconds, [] { Scenes::Load(0); });
  UpdateRemainTime();
}

void MaintenancePopup::UpdateRemainTime() {
  const TimeSpan remaining = Dates::Until(timeTo);
  // Exactly zero still counts as waiting; only a negative remainder ends it. The popup is disabled
  // before the load, so that later fixed steps don't ask for the scene again.
  if (remaining.count() < 0) {
    SetEnabled(false);
    return Scenes::Load(0);
  }
  const SpanParts left = Dates::Split(remaining);
  // The two largest useful units are shown: 1 h 2 min 5 s drops the seconds, while 2 min 5 s keeps
  // them.
  const std::string text = left.hours > 0     ? Localized("Main_Lang", "TIMER_H_M", left.hours, left.minutes)
                           : left.minutes > 0 ? Localized("Main_Lang", "TIMER_M_S", left.minutes, left.seconds)
                                              : Localized("Main_Lang", "TIMER_S", left.seconds);
  remainTimeTxt->SetText(text + " ");
}
