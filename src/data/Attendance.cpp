/*
 * Fills the calendar from the "attendance" object and hands the same object to Reward, which takes
 * today's grant from it.
 */
#include "data/Attendance.h"

#include "data/Lists.h"
#include "data/Reward.h"

namespace OV::Data {

void Attendance::SetData(const Reply& json) {
  const Reply attendance = json["attendance"];
  // Set on every call without a look at the reply, and never cleared here, so call this only for a
  // reply that has a calendar.
  isAttendance = true;
  day = attendance.Int("day");
  Refill(table, attendance["table"], [](AttendanceReward& reward, const Reply& row) {
    reward.SetData(row, "PARM");
    reward.day = row.Int("DAY");
  });
  Reward::SetData(attendance);
}

}  // namespace OV::Data
