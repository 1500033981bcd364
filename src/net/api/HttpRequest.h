#pragma once
// The transport of every call to the game server: posts a form without blocking the frame, turns the outcome into a
// code, and calls the callbacks in order. Nothing is queued or retried. A request belongs to the scene that made it
// and ends silently with it; a scene without this component gets one at its first request.

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "foundation/Singleton.h"
#include "net/api/Callback.h"
#include "net/api/Transfer.h"

namespace OV::Http {

class HttpRequest : public MonoSingleton<HttpRequest> {
 public:
  static constexpr int kServiceOpen = 1;

  // The call's own fields, then "version", "language", "platform" and perhaps "sessionKey".
  static Form MakePostData(Form list, bool useSession);
  // A reply that lacks a text under one of `requiredKeys` is no usable reply.
  static void sendHttpPostRequest(std::string uri, Form data, std::vector<HttpResponseCallback> callbacks,
                                  std::vector<std::string> requiredKeys = {});

  // A fast clock does not hurry the network. Whoever steps frames by hand calls WaitForReply while IsBusy.
  static bool IsBusy() { return Transfer::OpenCount() > 0; }
  static void WaitForReply() { Transfer::WaitForActivity(std::chrono::milliseconds(5)); }

  // For the lobby hub.
  static inline Signal<> requestSent;      // show the loading panel
  static inline Signal<> requestEnded;     // hide it, even while other requests are open
  static inline Signal<> maintenanceSeen;  // a reply said that the service is closed; check it 0.1 s later

  static inline int _serviceState = kServiceOpen;  // the last "maintenance" state that a reply reported
  static inline std::chrono::milliseconds timeout = std::chrono::seconds(15);  // real time

  // How a test makes the line bad. It is asked once for each request.
  struct Trouble {
    float secondsLate = 0;
    bool losesRequest = false;
    bool losesReply = false;
  };
  static inline std::function<Trouble()> trouble;

 private:
  static Routine PostRequest(std::string uri, Form data, std::vector<HttpResponseCallback> callbacks,
                             std::vector<std::string> requiredKeys);
  static void checkServerState(const Reply& json);
};

}  // namespace OV::Http
