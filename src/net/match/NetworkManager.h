#pragma once
// The one network object: made in the boot scene and kept across scene loads. It holds the values that every call to
// a server needs, and runs on the main thread what other threads hand to it.

#include <deque>
#include <mutex>
#include <string>

#include "foundation/Singleton.h"

class PVPManager;

using MainThreadStuff = Action;

class NetworkManager : public MonoSingleton<NetworkManager> {
 public:
  static constexpr char PROTOCOL_PREFIX[] = "/vuhqelnatropwigmsa";  // before every path but the version check's

  // Static, so that the program can name its server before the first scene exists.
  static inline std::string _addrGameServer;    // the version check may replace it
  static inline std::string _addrLeagueServer;  // the arena, named by the version check
  static inline std::string _sessionKey;        // empty until the login
  static inline std::string _version = TANDREL_VERSION;

  // What the device has stored; empty when it has nothing.
  static std::string _nick();
  static std::string _userKey();
  static std::string _secretKey();
  static void StoreCredentials(const std::string& userKey, const std::string& secretKey);

  // The real-time match.
  Handle<PVPManager> pvpManager;
  bool _matchStart = false;
  bool _bLostOpponent = false;

  static bool IsMatchStart() { return Instance() && Instance()->_matchStart; }
  void NextHole(int curRound);
  void DisconnectServer();

  // From any thread. The actions run in order in the next frame, with those that they queue in turn.
  void AddMainThreadStuff(MainThreadStuff stuff);

 private:
  void OnCreate() override;
  void OnFrame() override;
  void RunMainThreadStuff();

  std::mutex mainThreadStuffLock;
  std::deque<MainThreadStuff> mainThreadStuff;
};
