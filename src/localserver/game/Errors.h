// Why a call is refused. The client shows the row of OS_error_Lang that has the code as its name.
#pragma once

#include <stdexcept>
#include <string>

namespace LocalServer {

enum class Error {
  None = 0,
  BadRequest = 101,
  BadSession = 102,
  BadCredentials = 103,
  NotFound = 104,
  Internal = 105,
  UpdateRequired = 112,
  NickTaken = 201,
  BadNick = 202,
  NickChangeUsed = 203,
  AlreadyLinked = 204,
  AlreadyClaimed = 301,
  NotReady = 302,
  Locked = 303,
  TopLevel = 304,
  AnotherChestUnlocking = 305,
  OfferGone = 306,
  NoGame = 401,
  SeasonClosed = 402,
  NoAdsLeft = 901,
  NoGold = 1101,
  NoGems = 1102,
  NoStamina = 1103,
  NoTicket = 1104,
  NoPieces = 1105,
  BadReceipt = 1201,
  ReceiptUsed = 1202,
  AlreadyOwned = 1203,
};

// Ends a call wherever it stands. Whatever the call had changed is undone.
struct Refusal : std::runtime_error {
  explicit Refusal(Error code)
      : runtime_error("refused with code " + std::to_string(static_cast<int>(code))), code(code) {}
  Error code;
};

inline void Require(bool condition, Error otherwise) {
  if (!condition) throw Refusal(otherwise);
}

}  // namespace LocalServer
