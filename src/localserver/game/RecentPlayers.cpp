/*
 * Keeps the latest parsed players in a fixed array of slots, and writes each saved document
 * through to the store.
 */
#include "localserver/game/RecentPlayers.h"

#include <nlohmann/json.hpp>

namespace LocalServer {

const Player& RecentPlayers::Load(Store& store, PlayerId id) {
  // Ids that are 256 apart share a slot, so a returned reference shows another player once such an
  // id is loaded or saved.
  Entry& entry = entries[id % kEntries];
  if (const std::string document = store.Document(id); document != entry.document) {
    entry = {document, Player::FromDocument(Json::parse(document))};
  }
  return entry.player;
}

void RecentPlayers::Save(Store& store, PlayerId id, const Player& player) {
  Entry& entry = entries[id % kEntries];
  entry = {player.ToDocument().dump(), player};
  store.SaveDocument(id, entry.document);
}

}  // namespace LocalServer
