#pragma once
// The game's state that lives in the process rather than in a scene: what the server last said, the session, flags
// kept from one screen to the next. A new game in the same process (a journey after another) puts it all back as the
// process first had it, so that it never sees what an earlier game left. Each owner names its own, once:
//
//   const bool kRemembered = FirstValues::Remember(Account::nick, Account::level);

#include <functional>
#include <vector>

namespace FirstValues {

std::vector<std::function<void()>>& Restorers();

// Keeps a copy of each field's value as it stands now, before main.
template <class... Fields>
bool Remember(Fields&... fields) {
  (Restorers().push_back([&fields, first = fields] { fields = first; }), ...);
  return true;
}

void RestoreAll();

}  // namespace FirstValues
