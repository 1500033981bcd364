#pragma once
// One player's link to the arena: it signs in, asks for a match, pings, and reconnects while a match runs. It needs no
// scene, so that many can share a process; the game's own is NetworkManager. Apart from AddMainThreadStuff it belongs
// to the thread that calls Update, where every callback runs.

#include <deque>
#include <mutex>
#include <optional>

#include "net/match/PacketRelay.h"

using MainThreadStuff = Action;

class MatchSession {
 public:
  struct Login {
    std::string address, version, sessionKey;
  };

  virtual ~MatchSession() { DisconnectServer(); }

  // `callback(0)` follows the arena's welcome, or comes at once when a session is open. A failure calls nothing.
  void Open(Login login, std::function<void(int errorCode)> callback);
  void MatchStart(const std::string& card);  // once in a session
  void LoadingDone();
  void NextHole(int curRound);
  void SendData(PROTOCOL protocol, const std::string& info, bool bReturn);  // nothing without a rival elsewhere
  void PingOn();
  void PingOff() { untilPing.reset(); }
  void DisconnectServer();

  void Update(float seconds);  // the queued actions, one match event, then the timers
  // From any thread. The actions run in order in the next Update, with those that they queue in turn.
  void AddMainThreadStuff(MainThreadStuff stuff);
  void WaitForArena(std::chrono::milliseconds patience);  // see qx::SocketIO::WaitForServer

  static std::string GetMyIP();

  Action _callbackOnBattleStart;
  bool _matchStart = false;  // the card was sent, or a battle has started
  bool _bAIBattle = false;
  bool _bLoadingDone = false;  // on both sides
  bool _bEnterIngameDone = false;
  bool _bLostOpponent = false;

 protected:
  virtual void OnBattleStart(const OV::Data::Reply& /*message*/) {}
  virtual void OnMatchEvent(const PacketRelay::Event& /*event*/) {}
  virtual void OnLinkLost() {}  // for good, and not by the player's wish

  qx::SocketIO socket;
  PacketRelay relay{socket};

 private:
  void Connect();
  void SendAuth();
  void OnAuth(const OV::Data::Reply& reply);
  void StartBattle(const OV::Data::Reply& message);
  void OnDisconnect(const std::string& reason);
  void OnSocketError(const std::string& reason);
  void Reconnect();
  void GiveUp();
  void WatchAddress();
  void RunMainThreadStuff();

  Login login;
  std::function<void(int)> _connectCallback;
  int socketNumber = 0;  // tells a late event of a replaced socket
  bool _isAuth = false;
  bool hasBattle = false;
  int _attemptCount = 0;  // reconnections and socket errors since the arena's last welcome
  std::string _myIP;
  std::optional<float> untilReconnect, untilPing, untilTeardown, untilAddressCheck;  // seconds

  std::mutex mainThreadStuffLock;
  std::deque<MainThreadStuff> _mainThreadStuffQ;
};
