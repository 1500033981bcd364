#include "engine/core/Workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Beyond this the wake-ups cost more than another share of a frame's work saves, and the renderer's own threads want
// the rest of the machine.
constexpr unsigned kMostThreads = 8;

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
    std::unique_lock lock(mutex);
    // A helper that woke too late for the last round has yet to see that nothing is left of it.
    done.wait(lock, [this] { return busy == 0; });
    work = &piece, pieces = count, finished = 0;
    next.store(0);
    ++round;
    lock.unlock();
    wake.notify_all();
    const int ran = Take(piece, count);
    lock.lock();
    finished += ran;
    done.wait(lock, [this] { return finished == pieces && busy == 0; });
    work = nullptr;
  }

 private:
  // Runs pieces until none is left, and says how many it ran.
  int Take(const std::function<void(int)>& piece, int count) {
    int ran = 0;
    for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1), ++ran) piece(i);
    return ran;
  }

  void Help() {
    std::unique_lock lock(mutex);
    for (std::uint64_t seen = 0;;) {
      wake.wait(lock, [&] { return stopping || round != seen; });
      if (stopping) return;
      seen = round;
      ++busy;
      const std::function<void(int)>* piece = work;
      const int count = pieces;
      lock.unlock();
      const int ran = piece ? Take(*piece, count) : 0;
      lock.lock();
      finished += ran;
      if (--busy == 0) done.notify_one();
    }
  }

  std::mutex mutex;
  std::condition_variable wake, done;
  std::vector<std::thread> threads;
  std::uint64_t round = 0;
  const std::function<void(int)>* work = nullptr;
  int pieces = 0, finished = 0, busy = 0;
  std::atomic<int> next = 0;
  bool stopping = false;
};

Crew& TheCrew() {
  static Crew crew;
  return crew;
}

}  // namespace

int Workers::Count() { return TheCrew().Count(); }

void Workers::Share(int pieces, const std::function<void(int)>& piece) { TheCrew().Share(pieces, piece); }
