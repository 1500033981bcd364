/*
 * Copies the login-reward reply into static state: the streak, the marks for rewards taken, and a
 * table of days with their three prizes each.
 */
#include "data/LoginReward.h"

#include "data/Lists.h"

namespace OV::Data {

void LoginRewardInfo::SetData(const Reply& row) {
  day = row.Int("DAY");
  for (int choice = 1; choice <= std::ssize(rewards); ++choice) {
    rewards[choice - 1] = {.type = RewardType{row.Int(Numbered("TYPE", choice))},
                           .num = row.Int(Numbered("NUM", choice)),
                           .param = row.Int(Numbered("PARAM", choice))};
  }
}

void LoginReward::SetData(const Reply& json) {
  isAttendance = true;
  if (const Reply info = json["info"]) {
    day = info.Int("continuous_login");
    reward3_received = info.Int("day3_received");
    reward5_received = info.Int("day5_received");
  }
  // Refill clears before it reads, so a reply without "table" empties the table, while the streak
  // above survives a missing "info".
  Refill(table, json["table"]);
}

}  // namespace OV::Data
