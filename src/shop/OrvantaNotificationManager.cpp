/*
 * Keeps one node across scenes that schedules a single chest notification when the app is paused,
 * and cancels whatever is scheduled on start, on resume and on destruction. The pause handler
 * stops at the first chest slot that qualifies.
 */
#include "shop/OrvantaNotificationManager.h"

#include "data/Box.h"
#include "foundation/qxJsonTable.h"
#include "services/Notifications.h"

REGISTER_COMPONENT(OrvantaNotificationManager);

namespace {

constexpr char kProductName[] = "Tandrel Golf";
constexpr int kLeastAnnouncedChest = 2;  // a wooden one is not worth the interruption

}  // namespace

void OrvantaNotificationManager::OnCreate() {
  if (Instance) return node->Destroy();
  Instance = this;
  node->KeepAcrossScenes();
}

void OrvantaNotificationManager::OnStart() {
  if (Instance != this) return;
  Notifications::RegisterChannel({.id = pushid, .name = "Default Channel", .description = "Generic notifications"});
  AndroidNotifiCationCancel();
}

void OrvantaNotificationManager::OnPause(bool paused) {
  if (Instance != this) return;
  if (!paused) return AndroidNotifiCationCancel();
  for (const OV::Data::BoxInfo& slot : OV::Data::Box::list) {
    if (slot.isLock || slot.boxId < kLeastAnnouncedChest) continue;
    const std::optional<DateTime> end = Dates::Parse(slot.remainTime);
    if (end && *end > Dates::Now()) return AndroidNotification(*end);
  }
}

void OrvantaNotificationManager::OnDestroy() {
  // A duplicate that OnCreate destroyed must not cancel what the surviving instance has scheduled.
  if (Instance == this) AndroidNotifiCationCancel();
}

void OrvantaNotificationManager::AndroidNotification(DateTime firetime) {
  // The wait is measured on the Dates clock and added to Clock::Now(), so a gap between the two
  // clocks does not shift it: an end ten minutes ahead fires ten minutes from now.
  Notifications::Schedule({kProductName, Localized("Main_Lang", "BOX_OPEN"), Clock::Now() + (firetime - Dates::Now())},
                          pushid);
}

void OrvantaNotificationManager::AndroidNotifiCationCancel() { Notifications::CancelAll(); }
