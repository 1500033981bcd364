/*
 * Ties the match session to the game's life: it drives the session each frame, ends it after a
 * long pause, and passes battle starts, match events and the loss of the link to the PVPManager on
 * the same node. It also reads and stores the device's nickname and keys.
 */
#include "net/match/NetworkManager.h"

#include <charconv>

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "foundation/FirstValues.h"
#include "net/match/PVPManager.h"
#include "services/Credentials.h"
#include "services/Settings.h"

REGISTER_COMPONENT(NetworkManager);

namespace {

constexpr char kUserKey[] = "USERKEY";
constexpr char kSecretKey[] = "SECRETKEY";
constexpr int kBootScene = 0;
constexpr std::chrono::seconds kLongestAbsence(180), kLongestAbsenceOnTour(3600);

}  // namespace

std::string NetworkManager::_nick() { return Settings::GetString("NICK", ""); }
std::string NetworkManager::_userKey() { return Credentials::Get(kUserKey); }
std::string NetworkManager::_secretKey() { return Credentials::Get(kSecretKey); }

void NetworkManager::StoreCredentials(const std::string& userKey, const std::string& secretKey) {
  // The user key says that there is an account, so it goes last.
  Credentials::Set(kSecretKey, secretKey);
  Credentials::Set(kUserKey, userKey);
}

void NetworkManager::OnCreate() {
  // Every return to the boot scene brings another copy.
  if (Instance() == this) {
    // Only the surviving copy gets a PVPManager. An extra copy's OnDestroy disconnects its own
    // unused session, not this one's.
    node->KeepAcrossScenes();
    pvpManager = node->Add<PVPManager>();
  } else {
    node->Destroy();
  }
}

void NetworkManager::OnFrame() { Update(Clock::RealDelta()); }

void NetworkManager::OnPause(bool paused) {
  // Pausing stores the time, and resuming takes it out again. Back after 170 seconds, play goes
  // on; after 180 it restarts from the boot scene, or after 3600 while a tour runs.
  const auto left = std::exchange(pauseTime, paused ? std::optional(Clock::Now()) : std::nullopt);
  if (paused || !left || Clock::Now() - *left < (runningTour ? kLongestAbsenceOnTour : kLongestAbsence)) return;
  DisconnectServer();
  Tween::KillAll();
  Scenes::Load(kBootScene);
}

void NetworkManager::ConnectServer(std::function<void(int)> callback) {
  // Skipped on a live connection, where Open merely calls back, so that the current match keeps
  // its data.
  if (!IsConnected()) pvpManager->Init();
  Open({_addrLeagueServer, _version, _sessionKey}, std::move(callback));
}

void NetworkManager::OnBattleStart(const OV::Data::Reply& message) {
  const std::string text = message.Text("seed");
  // Stays 1 when the text is empty, not a number or too large, since from_chars then leaves it
  // alone. The cast below keeps the low 32 bits: 4294967297 also seeds with 1.
  std::int64_t seed = 1;
  std::from_chars(text.data(), text.data() + text.size(), seed);
  Random::Seed(static_cast<std::uint32_t>(seed));
  pvpManager->SetPvPRivalData(message);
  if (_bAIBattle) Settings::SetInt("StageNumber", pvpManager->rivalData.StageNumber);
}

void NetworkManager::OnMatchEvent(const PacketRelay::Event& event) { pvpManager->Receive(event.type, event.payload); }

void NetworkManager::OnLinkLost() {
  // Without a listener the loss goes unreported.
  if (pvpManager->listener) pvpManager->listener->OnLinkClosed();
}

namespace {

// The header defines these members earlier, so they are initialised before this call reads them.
const bool kRemembered =
    FirstValues::Remember(NetworkManager::_addrGameServer, NetworkManager::_addrLeagueServer,
                          NetworkManager::_sessionKey, NetworkManager::_version, NetworkManager::entranceType);

}  // namespace
