/*
 * Runs one player's session with the arena over a socket whose events come on another thread. Most
 * events are queued and handled in the next Update, while the packet events go straight to the
 * relay. Open connects, the socket's "connect" event sends the credentials, and the arena's
 * welcome calls the caller back. Timers counted down in Update drive pings, retries, address
 * checks and the final teardown. A socket number, raised at every connect and disconnect, makes
 * queued events of an earlier socket harmless.
 */
#include "net/match/MatchSession.h"

#include <arpa/inet.h>
#include <ifaddrs.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Loop.h"
#include "net/socketio/ArenaEvents.h"
#include "net/socketio/Protocol.h"

using OV::Data::Reply;

namespace {

constexpr int kMostAttempts = 11;
// Seconds.
constexpr float kReconnectInterval = 1, kTeardownDelay = 0.1f, kPingInterval = 10;
constexpr float kAddressCheckInterval = 1, kAddressCheckAfterSwitch = 11;

// An empty timer never fires. With 1 second set and steps of 0.4 it goes 0.6, 0.2, -0.2 and fires
// on the third step. It is emptied before the caller acts, so the action may set it again.
bool RunsOut(std::optional<float>& timer, float seconds) {
  if (!timer || (*timer -= seconds) > 0) return false;
  timer.reset();
  return true;
}

}  // namespace

void MatchSession::Open(Login chosen, std::function<void(int)> callback) {
  if (socket.IsConnected()) {
    if (callback) callback(0);
    return;
  }
  // Clears whatever an earlier session left, such as flags, timers and a pending retry. It must
  // come before the new timer is set below, because it empties that one too.
  DisconnectServer();
  login = std::move(chosen);
  _connectCallback = std::move(callback);
  _myIP = GetMyIP();
  untilAddressCheck = kAddressCheckInterval;
  Connect();
}

void MatchSession::Connect() {
  // Wraps a handler so that it runs on the main thread. The number is compared when the action
  // runs, not when it is queued, because a disconnect may come in between: an event queued under
  // socket 3 is dropped once Reconnect has moved on to 4.
  const auto later = [this, number = ++socketNumber](std::function<void(const std::string&)> handler) {
    return [=, this](const std::string& argument) {
      AddMainThreadStuff([=, this] {
        if (number == socketNumber) handler(argument);
      });
    };
  };
  const auto seqOf = [](const std::string& text) { return Reply::Parse(text).Int("seq"); };
  const auto startBattle = later([this](const std::string& text) {
    Log::Debug(" DATA : {:.2000}", text);
    StartBattle(Reply::Parse(text));
  });

  using namespace ArenaEvent;
  socket.Connect(
      login.address,
      {
          {"connect", later([this](auto&) { SendAuth(); })},
          {"disconnect", later([this](auto& reason) { OnDisconnect(reason); })},
          {"error", later([this](auto& reason) { OnSocketError(reason); })},
          {kAuth, later([this](auto& text) { OnAuth(Reply::Parse(text)); })},
          {kLoadingDone, later([this](auto&) { _bLoadingDone |= !_bLostOpponent; })},
          {kEnterInGame, later([this](auto&) { _bEnterIngameDone = true; })},
          {kLostOpponent, later([this](auto&) {
             // From here on, a loading-done event that comes late no longer sets _bLoadingDone.
             _bLostOpponent = true;
             relay.PauseResendEvent();
           })},
          {kBattleOver, later([this](auto&) { DisconnectServer(); })},
          {kPong, later([this](auto&) { untilPing = kPingInterval; })},
          {kRefusal,
           [](auto& text) { Log::Warning("The arena refused with code {}", Reply::Parse(text).Int("code")); }},

          // The relay works on the socket's thread, so that it goes on while the window is minimised.
          {kBattleStart,
           [this, startBattle](auto& text) {
             const Reply message = Reply::Parse(text);
             // The relay begins here, before the start is queued, so that it is ready for packets
             // that arrive ahead of the next Update. Against an AI it is not begun.
             if (!message.Bool("aiBattle")) relay.Begin(message.Text("opponentId"));
             startBattle(text);
           }},
          {kPacket, [this](auto& text) { relay.OnPacket(text); }},
          {kPacketAck, [=, this](auto& text) { relay.OnAck(seqOf(text)); }},
          {kPacketRequest, [=, this](auto& text) { relay.ResendEventPacket(seqOf(text)); }},
      });
}

// The first sign-in sends only the version and the session key. Once a welcome has set _isAuth,
// later ones add "reconnect":true.
void MatchSession::SendAuth() {
  using SocketIo::JsonText;
  socket.Emit(ArenaEvent::kAuth, fmt::format(R"({{"version":{},"sessionKey":{}{}}})", JsonText(login.version),
                                             JsonText(login.sessionKey), _isAuth ? R"(,"reconnect":true)" : ""));
}

void MatchSession::OnAuth(const Reply& reply) {
  // The welcome calls off the next retry and gives later losses the full number of attempts again.
  untilReconnect.reset();
  _attemptCount = 0;
  // Re-sends stop after a while, and those made while the link was down went nowhere.
  if (std::exchange(_isAuth, true)) return relay.OnReconnected();
  relay.SetOwnId(reply.Text("id"));
  // Emptied before it is called, so the callback runs once and may itself open a session.
  if (const auto callback = std::exchange(_connectCallback, nullptr)) callback(0);
}

void MatchSession::MatchStart(const std::string& card) {
  // The connection is tested first: a call without one leaves _matchStart false, so the card can
  // still be sent later.
  if (socket.IsConnected() && !std::exchange(_matchStart, true)) socket.Emit(ArenaEvent::kMatchStart, card);
}

void MatchSession::StartBattle(const Reply& message) {
  // After a reconnection the arena repeats what may have been lost.
  if (std::exchange(hasBattle, true)) return;
  // Set here as well, because without it a lost link would end the session instead of being
  // retried.
  _matchStart = true;
  _bAIBattle = message.Bool("aiBattle");
  OnBattleStart(message);
  if (const Action callback = _callbackOnBattleStart) callback();
}

void MatchSession::LoadingDone() { socket.Emit(ArenaEvent::kLoadingDone, "{}"); }

void MatchSession::NextHole(int curRound) { socket.Emit(ArenaEvent::kNextHole, std::to_string(curRound)); }

void MatchSession::SendData(PROTOCOL protocol, const std::string& info, bool bReturn) {
  relay.SendData(protocol, info, bReturn);
}

void MatchSession::PingOn() { socket.Emit(ArenaEvent::kPing, "{}"); }

// An orderly close, a reset and a line that fell silent are the same to the player: the link is gone, the arena
// keeps the place for a while, and the match goes on once a try gets through. Being sent away is final.
void MatchSession::OnDisconnect(const std::string& reason) {
  // A retry is already timed, so a further report of the loss must not start a second one.
  if (untilReconnect) return;
  const bool isLinkLost = reason == "transport close" || reason == "transport error" || reason == "ping timeout";
  isLinkLost ? Reconnect() : GiveUp();
}

void MatchSession::OnSocketError(const std::string& reason) {
  Log::Warning("The arena cannot be reached: {:.200}", reason);
  if (!_matchStart) return DisconnectServer();
  // Reconnect counts too, so a try that ends in an error costs two: if every try brings one, the
  // sixth leaves the count at 12 and the session gives up. Tries that stay silent last for 11, one
  // a second.
  if (++_attemptCount >= kMostAttempts) GiveUp();
}

void MatchSession::Reconnect() {
  if (!_matchStart || _attemptCount >= kMostAttempts) return GiveUp();
  ++_attemptCount;
  // Set before the outcome is known: unless a welcome empties it, Update tries again after a
  // second.
  untilReconnect = kReconnectInterval;
  Connect();
}

// Only the link ends here. The match flags stay until Update, 0.1 seconds later, calls
// DisconnectServer and then OnLinkLost. A DisconnectServer from elsewhere in between empties the
// timer, and OnLinkLost is then not called.
void MatchSession::GiveUp() {
  ++socketNumber;
  socket.Disconnect();
  relay.Clear();
  untilReconnect = untilAddressCheck = std::nullopt;
  untilTeardown = kTeardownDelay;
}

void MatchSession::DisconnectServer() {
  // Raised first, so that events still queued, or raised by the disconnect itself, are ignored.
  // The leave message has to go out while the socket is still open.
  ++socketNumber;
  socket.Emit(ArenaEvent::kLeave, "");
  socket.Disconnect();
  relay.Clear();
  _isAuth = hasBattle = _matchStart = _bAIBattle = _bLoadingDone = _bEnterIngameDone = _bLostOpponent = false;
  _attemptCount = 0;
  untilReconnect = untilPing = untilTeardown = untilAddressCheck = std::nullopt;
}

void MatchSession::Update(float seconds) {
  RunMainThreadStuff();
  // A packet may have overtaken the battle start, which still waits among the actions.
  if (const auto event = hasBattle ? relay.Pop() : std::nullopt) Loop::Shield([&] { OnMatchEvent(*event); });

  if (RunsOut(untilTeardown, seconds)) {
    // The state is reset first, so OnLinkLost already sees the match flags false and may open a
    // new session.
    DisconnectServer();
    OnLinkLost();
  }
  if (RunsOut(untilReconnect, seconds)) Reconnect();
  if (RunsOut(untilAddressCheck, seconds)) WatchAddress();
  if (RunsOut(untilPing, seconds)) PingOn();
}

void MatchSession::WatchAddress() {
  untilAddressCheck = kAddressCheckInterval;
  const std::string address = GetMyIP();
  if (std::exchange(_myIP, address) == address) return;
  Log::Warning("Detect network switching!!!");
  // Set before OnDisconnect, which may give up and empty this timer; set afterwards, it would keep
  // checking a dead session.
  untilAddressCheck = kAddressCheckAfterSwitch;
  OnDisconnect("transport close");
}

// From the interfaces, since asking the resolver could stall a frame.
std::string MatchSession::GetMyIP() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return {};
  char last[INET_ADDRSTRLEN] = "";
  // The last IPv4 address in the list wins. A failed query or a device without one gives an empty
  // string, which is compared like any other address.
  for (const ifaddrs* at = interfaces; at; at = at->ifa_next) {
    // An interface may have no address at all, so the pointer is tested before its family is read.
    if (!at->ifa_addr || at->ifa_addr->sa_family != AF_INET) continue;
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(at->ifa_addr)->sin_addr, last, sizeof last);
  }
  freeifaddrs(interfaces);
  return last;
}

void MatchSession::WaitForArena(std::chrono::milliseconds patience) {
  // Against an AI there is no wait.
  if (!_bAIBattle) socket.WaitForServer(patience);
}

void MatchSession::AddMainThreadStuff(MainThreadStuff stuff) {
  const std::lock_guard lock(mainThreadStuffLock);
  _mainThreadStuffQ.push_back(std::move(stuff));
}

void MatchSession::RunMainThreadStuff() {
  std::unique_lock lock(mainThreadStuffLock);
  while (!_mainThreadStuffQ.empty()) {
    const MainThreadStuff stuff = std::move(_mainThreadStuffQ.front());
    _mainThreadStuffQ.pop_front();
    // The lock is released while an action runs, since an action that queues another would
    // otherwise deadlock. The action has already left the queue by then.
    lock.unlock();
    if (stuff) Loop::Shield(stuff);
    lock.lock();
  }
}
