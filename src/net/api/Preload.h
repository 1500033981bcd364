#pragma once
// The calls that fill every cache at boot. The order matters, so each is sent from the reply of the one before: the
// login gives the session, and the account gives the server's clock and the level that opens the stadiums.

#include <span>

#include "net/api/Callback.h"

namespace OV::Http {

using RequestStarter = void (*)(HttpResponseCallback);

std::span<const RequestStarter> PreloadCalls();

}  // namespace OV::Http
