// Time passing. Nothing runs at midnight: an account catches up whenever a call enters it.
#pragma once

namespace LocalServer {

struct Call;

// Refills stamina and tickets, begins the new day, and settles the seasons that have ended.
// A clock that is set back changes nothing.
void RollOver(Call& call);

}  // namespace LocalServer
