#pragma once
// How a lower layer tells an upper one that something happened. A listener lasts as long as its owner, or for good
// when it has none. Main thread only.

#include <vector>

#include "engine/core/Handle.h"

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  void Connect(const Object* owner, Listener listener) {
    std::erase_if(entries, [](const Entry& entry) { return entry.IsOrphan(); });
    entries.push_back({owner, std::move(listener)});
  }
  void Connect(Listener listener) { Connect(nullptr, std::move(listener)); }
  void Disconnect(const Object* owner) {
    std::erase_if(entries,
                  [owner](const Entry& entry) { return entry.owner.WasSet() && entry.owner.Target() == owner; });
  }
  void Clear() { entries.clear(); }

  void Emit(Args... args) const {
    // A listener may connect or disconnect others.
    for (const Entry& entry : std::vector<Entry>(entries)) {
      if (!entry.IsOrphan()) entry.listener(args...);
    }
  }

 private:
  struct Entry {
    AnyHandle owner;
    Listener listener;

    bool IsOrphan() const { return owner.WasSet() && !owner.Target(); }
  };
  std::vector<Entry> entries;
};
