// The boot's nineteen calls, back to back on loopback: the client's and the embedded server's work, without the wait
// for each next frame.
#include "net/api/Preload.h"

#include <stdexcept>

#include "bench/Bench.h"
#include "engine/scene/Loop.h"
#include "harness/Game.h"
#include "net/api/HttpRequest.h"

namespace {

constexpr int kRounds = 15;

void Preload() {
  using OV::Http::HttpRequest;
  for (const OV::Http::RequestStarter call : OV::Http::PreloadCalls()) {
    int code = -1;
    call([&code](int errorCode, const std::string&) { code = errorCode; });
    while (HttpRequest::IsBusy()) {
      HttpRequest::WaitForReply();
      Loop::Step(0);
    }
    if (code != 0) throw std::runtime_error("a boot call failed with code " + std::to_string(code));
  }
}

}  // namespace

BENCH(preload, "preload_ms") {
  Game game;
  game.SignUp("Bench");
  std::vector<double> samples;
  for (int round = 0; round < kRounds; ++round) samples.push_back(Bench::Milliseconds(Preload));
  Bench::Report("preload_ms", Bench::Percentile(samples, 50), "ms");
}
