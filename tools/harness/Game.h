#pragma once
// The real game against its real server, without a display and on the fast clock, played only as a player can.
// Journeys, the gallery and the bench share it. Whatever goes wrong throws std::runtime_error: a wait that runs out,
// a control that can't be reached, a logged error or a missing text.
//
// A path names a node that is shown, by its own name after those of any of its ancestors: "MessagePopup/Ok".

#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "app/Application.h"
#include "engine/scene/Node.h"
#include "harness/Studio.h"

class Game {
 public:
  using PlayerEdit = std::function<void(nlohmann::json& player)>;  // the members of LocalServer::Player

  static constexpr float kFrameSeconds = 1.f / 60;
  static constexpr float kPatience = 30;  // game seconds

  struct Options {
    bool window = false;                  // only pictures and frame times need one
    std::filesystem::path profileFolder;  // when empty, a new one that goes with this object
    std::string serverUrl;                // when empty, the embedded server
    bool fastClock = true;                // else frames take their real time, as a rival in another process expects
    std::uint32_t seed = 1;
  };

  Game() : Game(Options{}) {}
  explicit Game(Options options);
  ~Game();

  // The games after this start on the same first morning as in a new process. Games within one journey share a
  // clock that only moves on, as the server's records expect.
  static void BeginJourney();

  // Starting. Without SignUp the boot finds a new device.
  void SignUp(const std::string& nick, const PlayerEdit& prepare = {});
  void Boot();
  void BootInto(const std::string& scene);  // and waits until the boot has led there
  void Open(const std::string& scene);      // starts in another scene instead, as `tandrel --scene NAME` does

  // The server's side.
  LocalServer::Server& Server() const;
  nlohmann::json Player() const;
  void EditPlayer(const PlayerEdit& edit) const;
  void ConfigureServer(const nlohmann::json& settings) const;  // as its operator would: maintenance, lowest version ...

  // Time. A frame first waits for the replies that are on their way, since no clock hurries the network.
  void Step();
  void Wait(float seconds);
  void WaitUntil(const std::function<bool()>& condition, const std::string& what, float patience = kPatience);
  Node* WaitFor(const std::string& path, float patience = kPatience);
  void WaitForScene(const std::string& scene, float patience = kPatience);
  void Minimise(std::chrono::milliseconds absence);
  std::function<void()> frame;  // takes the place of the loop's step, for the bench to time and draw it

  // Looking.
  Node* Find(const std::string& path) const;  // null when none is shown
  bool Sees(const std::string& path) const { return Find(path) != nullptr; }
  bool CanTap(const std::string& path) const;
  std::string TextOf(const std::string& path);  // the first label at or below it
  bool SeesText(const std::string& part) const;
  std::vector<std::string> Texts() const;

  // Acting. Points are canvas units from the centre, y up.
  void Tap(const std::string& path);  // waits until it stands still within reach, and scrolls to it
  void Tap(Node* control);
  void TapAt(Vec2 point);
  void Press(Vec2 point);
  void MoveTo(Vec2 point, float seconds = 0.2f);
  void Release();
  void Drag(Vec2 from, Vec2 to, float seconds = 0.2f);
  void Type(const std::string& text);

 private:
  void TapWhenReady(const std::function<std::vector<Node*>()>& candidates, const std::string& what);
  void ScrollTowards(const Node& control);
  [[noreturn]] void Fail(const std::string& problem) const;

  Options options;
  bool ownsFolder;
  std::optional<Studio> studio;
  std::optional<Application> application;
  std::chrono::steady_clock::time_point nextFrame;
};
