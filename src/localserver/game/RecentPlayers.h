// Saves parsing the documents of those who are playing right now, which is most of what a call costs.
// An entry serves only while the store holds the very same text, so a change that is undone needs no care here.
#pragma once

#include <string>
#include <vector>

#include "localserver/game/Player.h"
#include "localserver/store/Store.h"

namespace LocalServer {

class RecentPlayers {
 public:
  const Player& Load(Store& store, PlayerId id);
  void Save(Store& store, PlayerId id, const Player& player);

 private:
  static constexpr std::size_t kEntries = 256;

  struct Entry {
    std::string document = "{}";
    Player player;
  };

  std::vector<Entry> entries{kEntries};
};

}  // namespace LocalServer
