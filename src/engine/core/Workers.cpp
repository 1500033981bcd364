#include "engine/core/Workers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Beyond this the wake-ups cost more than another share of a frame's work saves, and the renderer's own threads want
// the rest of the machine.
constexpr unsigned kMostThreads = 8;

// A frame shares out its work in a few rounds that follow each other closely, and a thread that sleeps takes longer to
// wake than most of them last. So a helper stays awake this long after a round, giving way to any other thread.
constexpr std::chrono::microseconds kStayAwake{50};

class Crew {
 public:
  Crew() {
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads) - 1;
    for (unsigned i = 0; i < helpers; ++i) threads.emplace_back([this] { Help(); });
  }

  ~Crew() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads) thread.join();
  }

  int Count() const { return static_cast<int>(threads.size()) + 1; }

  void Share(int count, const std::function<void(int)>& piece) {
    if (threads.empty() || count <= 1) {
      for (int i = 0; i < count; ++i) piece(i);
      return;
    }
    {
      const std::lock_guard lock(mutex);
      work = &piece, pieces = count;
      next.store(0, std::memory_order_relaxed);
      finished.store(0, std::memory_order_relaxed);
      round.fetch_add(1, std::memory_order_release);
    }
    wake.notify_all();
    finished.fetch_add(Take(piece, count), std::memory_order_release);
    while (finished.load(std::memory_order_acquire) < count) std::this_thread::yield();
    {
      const std::lock_guard lock(mutex);
      work = nullptr;
    }
    // A helper that came too late for any piece may still be looking at this round's.
    while (busy.load(std::memory_order_acquire) > 0) std::this_thread::yield();
  }

 private:
  // Runs pieces until none is left, and says how many it ran.
  int Take(const std::function<void(int)>& piece, int count) {
    int ran = 0;
    for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1), ++ran) piece(i);
    return ran;
  }

  void Help() {
    for (std::uint64_t seen = 0;;) {
      const auto awake = std::chrono::steady_clock::now() + kStayAwake;
      while (round.load(std::memory_order_acquire) == seen && std::chrono::steady_clock::now() < awake)
        std::this_thread::yield();
      std::unique_lock lock(mutex);
      wake.wait(lock, [&] { return stopping || round.load(std::memory_order_relaxed) != seen; });
      if (stopping) return;
      seen = round.load(std::memory_order_relaxed);
      const std::function<void(int)>* piece = work;
      const int count = pieces;
      if (!piece) continue;
      busy.fetch_add(1, std::memory_order_relaxed);
      lock.unlock();
      finished.fetch_add(Take(*piece, count), std::memory_order_release);
      busy.fetch_sub(1, std::memory_order_release);
    }
  }

  std::mutex mutex;  // over the round's work, and the start of each round
  std::condition_variable wake;
  std::vector<std::thread> threads;
  const std::function<void(int)>* work = nullptr;
  int pieces = 0;
  bool stopping = false;
  std::atomic<std::uint64_t> round = 0;
  std::atomic<int> next = 0, finished = 0, busy = 0;
};

Crew& TheCrew() {
  static Crew crew;
  return crew;
}

}  // namespace

int Workers::Count() { return TheCrew().Count(); }

void Workers::Share(int pieces, const std::function<void(int)>& piece) { TheCrew().Share(pieces, piece); }
