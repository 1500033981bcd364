#pragma once
// The one network object: made in the boot scene and kept across scene loads. It holds the values that every call to
// a server needs, and is the game's session with the arena (see MatchSession for its operations).

#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "foundation/Singleton.h"
#include "net/match/MatchSession.h"

class PVPManager;

class NetworkManager : public MonoSingleton<NetworkManager>, public MatchSession {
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
  enum EntranceType { kByGold, kByGems, kByAd };
  static inline int entranceType = kByGold;  // how the player pays for the match being sought
  Handle<PVPManager> pvpManager;

  void ConnectServer(std::function<void(int errorCode)> callback);

  // False when there is no manager.
  static bool IsConnected() { return Instance() && Instance()->socket.IsConnected(); }
  static bool IsMatchStart() { return Instance() && Instance()->_matchStart; }
  static bool IsAIBattle() { return Instance() && Instance()->_bAIBattle; }
  static bool IsLoadingComplete() { return Instance() && Instance()->_bLoadingDone; }
  static bool IsEnterInGameDone() { return Instance() && Instance()->_bEnterIngameDone; }

  // After a long absence the game starts again from the boot scene. While this is set, it waits longer.
  Handle<Component> runningTour;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnDestroy() override { DisconnectServer(); }

  void OnBattleStart(const OV::Data::Reply& message) override;
  void OnMatchEvent(const PacketRelay::Event& event) override;
  void OnLinkLost() override;

  std::optional<Clock::TimePoint> pauseTime;
};
