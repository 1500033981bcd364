#pragma once
// The attendance calendar. Today's reward comes with it, already granted.

#include <vector>

#include "data/RewardType.h"

namespace OV::Data {

struct AttendanceReward : Prize {
  int day = 0;
};

class Attendance {
 public:
  static void SetData(const Reply& json);  // the account reply; adds today's grant to the pending rewards

  static inline bool isAttendance = false;  // a calendar has arrived since the game started
  static inline int day = 0;                // days attended
  static inline std::vector<AttendanceReward> table;
};

}  // namespace OV::Data
