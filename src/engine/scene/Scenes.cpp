/*
 * Keeps a queue of requested scene changes and carries them out one at a time. Load and
 * LoadInBackground just append to it; LoadRequested takes the first entry that is ready and passes
 * it to LoadNow, which builds the nodes, awakens them and then emits Loaded. A background entry
 * shares its SceneLoad with the caller, who reads the progress there and can hold the scene back
 * through allowActivation.
 */
#include "engine/scene/Scenes.h"

#include <deque>
#include <future>

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Loop.h"
#include "engine/scene/NodeSearch.h"
#include "engine/scene/SceneQueue.h"

namespace Scenes {
namespace {

struct Request {
  std::string name;
  Mode mode;
  std::shared_ptr<SceneLoad> load;  // only in the background
  std::future<void> reading;
};

std::vector<std::string> order;
std::string current;
std::deque<Request> requests;

const Blueprint& Read(const std::string& name) { return Blueprint::Of("scenes/" + name); }

bool IsReady(Request& request) {
  if (!request.load) return true;
  const bool read = request.reading.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready;
  // While the file is being read, the progress covers a tenth of the remaining way to 0.45 at each
  // check: 0.045, then 0.0855.
  request.load->progress = read ? SceneLoad::kReady : Lerp(request.load->progress, SceneLoad::kReady / 2, 0.1f);
  return read && request.load->allowActivation;
}

}  // namespace

void SetOrder(std::vector<std::string> names) { order = std::move(names); }

void Load(const std::string& name, Mode mode) {
  // What a scene still owes as it ends runs while it goes; a journey that it starts then is already under way.
  if (Lifecycle::IsEndingScene()) return;
  // Two callers that leave for the same scene in one frame mean one journey.
  if (!requests.empty() && !requests.back().load && requests.back().name == name) return;
  requests.push_back({name, mode});
}

// An index outside the order, negative ones included, throws std::out_of_range.
void Load(int index, Mode mode) { Load(order.at(index), mode); }

std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name, Mode mode) {
  requests.push_back(
      {name, mode, std::make_shared<SceneLoad>(), std::async(std::launch::async, [name] { Read(name); })});
  return requests.back().load;
}

void LoadNow(const std::string& name, Mode mode) {
  // Reading comes before anything is destroyed, so a throw here leaves the current scene standing.
  const Blueprint& scene = Read(name);
  if (mode == Mode::Replace) {
    Lifecycle::DestroyRoots(false);
    current = name;
    Clock::MarkSceneStart();
  }
  Lifecycle::Awaken(Builder::Build(scene.children, nullptr));
  Loaded().Emit(name);
}

void LoadRequested() {
  for (std::size_t i = 0; i < requests.size(); ++i) {
    if (!IsReady(requests[i])) continue;
    // Taken out of the queue before LoadNow, whose callbacks may queue more loads. With i = 2,
    // Replace erases entries 0 to 2, Additive just entry 2.
    const Request request = std::move(requests[i]);
    // A scene that replaces everything also overtakes the held loads before it.
    requests.erase(requests.begin() + (request.mode == Mode::Replace ? 0 : i), requests.begin() + i + 1);
    LoadNow(request.name, request.mode);
    if (request.load) *request.load = {true, 1, true};
    return;
  }
}

void ForgetRequests() {
  // Destroying a future from std::async blocks until its thread ends, so this waits for unfinished
  // reading.
  requests.clear();
  current.clear();
}

void WaitForReading() {
  for (const Request& request : requests) {
    if (request.reading.valid()) request.reading.wait();
  }
}

const std::string& Current() { return current; }

Signal<const std::string&>& Loaded() {
  static Signal<const std::string&> signal;
  return signal;
}

const std::vector<Node*>& Roots() { return Lifecycle::Roots(); }

Node* FindNode(std::string_view path) {
  const std::string_view first = TakeStep(path);
  const Node* found = FindNearest(Roots(), [first](const Node& node) { return node.name == first; });
  return found ? found->Find(path) : nullptr;
}

}  // namespace Scenes
