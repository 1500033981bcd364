#pragma once
// How a call to the game server ends. Each area has a class of request builders, and a class of reply handlers
// (`ShopRes` beside `Shop`) that write a good reply into OV::Data before the caller's callback runs.

#include <functional>
#include <string>

namespace OV::Data {
class Reply;
}

namespace OV::Http {

using Data::Reply;

// Code 0 comes with the reply's JSON text. A code above 0 comes with no text, and names a row of "OS_error_Lang".
// The callback may be empty. It runs in a later frame, and never once the scene that asked is gone; a component that
// may go before its scene does passes Guard(...).
using HttpResponseCallback = std::function<void(int errorCode, const std::string& data)>;

inline constexpr int kNoUsableReply = 100;
inline constexpr int kUpdateRequired = 112;

}  // namespace OV::Http
