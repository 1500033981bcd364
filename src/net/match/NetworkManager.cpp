#include "net/match/NetworkManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Node.h"
#include "net/match/PVPManager.h"
#include "services/Credentials.h"
#include "services/Settings.h"

REGISTER_COMPONENT(NetworkManager);

namespace {

constexpr char kUserKey[] = "USERKEY";
constexpr char kSecretKey[] = "SECRETKEY";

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
    node->KeepAcrossScenes();
    pvpManager = node->Add<PVPManager>();
  } else {
    node->Destroy();
  }
}

void NetworkManager::NextHole(int curRound) { Log::Debug("Hole {} begins", curRound + 1); }

void NetworkManager::DisconnectServer() { _matchStart = false; }

void NetworkManager::OnFrame() { RunMainThreadStuff(); }

void NetworkManager::AddMainThreadStuff(MainThreadStuff stuff) {
  const std::lock_guard lock(mainThreadStuffLock);
  mainThreadStuff.push_back(std::move(stuff));
}

void NetworkManager::RunMainThreadStuff() {
  std::unique_lock lock(mainThreadStuffLock);
  while (!mainThreadStuff.empty()) {
    const MainThreadStuff stuff = std::move(mainThreadStuff.front());
    mainThreadStuff.pop_front();
    lock.unlock();
    if (stuff) Loop::Shield(stuff);
    lock.lock();
  }
}
