#include "app/Application.h"

#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/platform/Window.h"
#include "engine/render/Frame.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scenes.h"
#include "foundation/FirstValues.h"
#include "net/match/NetworkManager.h"
#include "services/Settings.h"
#include "services/store/TestStore.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr std::chrono::microseconds kFrameTime(1'000'000 / 60);
constexpr std::chrono::milliseconds kMinimisedNap(50);
constexpr int kLargeBlock = 4 << 20;  // bytes

}  // namespace

Application::Application(const Options& options) : profile(options.profileFolder) {
  FirstValues::RestoreAll();  // what a game before this one in the process left
  // Pictures, and without a graphics card the atlas's pages too, are blocks of megabytes that come and go with each
  // screen. Left to itself, the C library raises its threshold for such blocks once the first is freed, and keeps the
  // later ones in a heap that never shrinks: memory then grows with every match. A fixed threshold gives them back.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  Settings::Open(profile.Folder() / "settings.json");
  Credentials::Open(profile.Folder(), options.keyring);
  TestStore::ledgerFile = profile.Folder() / "test-store.json";
  if (options.serverUrl.empty()) {
    server = std::make_unique<LocalServer::Server>(LocalServer::Options{.dataDir = profile.Folder() / "server",
                                                                        .assetsDir = Assets::Root(),
                                                                        .clock = Clock::Now,
                                                                        .seed = options.serverSeed});
  }
  NetworkManager::_addrGameServer = server ? server->Url() : options.serverUrl;
  while (NetworkManager::_addrGameServer.ends_with('/')) NetworkManager::_addrGameServer.pop_back();
  Scenes::SetOrder({kBootScene, "UI", "Loading", "GameScene"});
}

Application::~Application() {
  Loop::Reset();
  Settings::Save();  // a last try for a change that a full disk kept back
  Settings::Open({});
  Credentials::Open({});
  TestStore::ledgerFile.clear();
}

bool Application::HasScene(const std::string& name) {
  const auto isPlain = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; };
  return !name.empty() && std::ranges::all_of(name, isPlain) && Assets::Exists("scenes/" + name + ".json");
}

void Application::Play(const std::string& firstScene) {
  Scenes::LoadNow(firstScene);
  Stopwatch::time_point last = Stopwatch::now();
  for (Window::PollEvents(); !Loop::IsQuitting(); Window::PollEvents()) {
    // Like a phone game in the background, it stands still; those who care about the absence read the wall clock.
    if (Window::IsMinimised()) {
      std::this_thread::sleep_for(kMinimisedNap);
      continue;
    }
    const Stopwatch::time_point start = Stopwatch::now();
    Loop::Step(std::chrono::duration<float>(start - std::exchange(last, start)).count());
    Frame::Draw();
    Window::Present();
    std::this_thread::sleep_until(start + kFrameTime);
  }
}
