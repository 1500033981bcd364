#pragma once
// A TCP proxy on loopback that holds data back at random, and cuts connections when told to, or by itself.

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

class FlakyProxy {
 public:
  explicit FlakyProxy(const std::string& serverUrl);
  ~FlakyProxy();

  std::string Url() const;
  // How a cut reaches the client: as an orderly close, a reset, or either at random.
  enum class Ending { Either, Close, Reset };
  void Cut(Ending how = Ending::Either);  // every connection, with whatever is on its way; returns when that is done

  std::atomic<bool> refusing = false;  // new connections
  std::atomic<int> mostDelayMs = 0;
  std::atomic<int> meanBytesBetweenCuts = 0;  // 0 for no cuts of its own
  std::atomic<int> cuts = 0;
  std::atomic<bool> holdingReplies = false;  // what the server sends waits, and goes with the next cut
  // A line gone dead: nothing passes either way and nothing is closed, until it is cleared. New connections wait too.
  std::atomic<bool> silent = false;

 private:
  void Run(std::stop_token stop, int serverPort);

  int listener = -1;
  int port = 0;
  std::atomic<bool> cutWanted = false;
  std::atomic<Ending> cutHow = Ending::Either;
  std::jthread thread;
};
