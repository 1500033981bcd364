#pragma once
// Notices that reach the player while the game stands still: through the desktop's notification service, or the log
// where there is none. They last only as long as the process. Call from the main thread.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"

namespace Notifications {

struct Channel {
  std::string id, name, description;
  int importance = 3;  // 1 to 5
};

struct Notice {
  std::string title, text;
  Clock::TimePoint fireTime;
};

using Presenter = std::function<void(const Notice&)>;  // runs on another thread

void RegisterChannel(const Channel& channel);
void Schedule(const Notice& notice, const std::string& channelId);
void CancelAll();                        // those waiting, and those on show
std::vector<Notice> Scheduled();         // not yet cancelled, whether they have fired or not
void SetPresenter(Presenter presenter);  // in place of the desktop's, for tests and tools; an empty one restores that

}  // namespace Notifications
