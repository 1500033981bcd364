// The game server without its socket: it routes a request to its handler, inside a change that a refusal undoes.
// Changes are not on disk before Commit, and nobody may be told of them until then. One thread at a time.
#pragma once

#include "localserver/Server.h"
#include "localserver/game/Call.h"
#include "localserver/http/Listener.h"

namespace LocalServer {

// The numbers are those of a match card's "entranceFeeType".
enum class EntryFee { Gold, Gems, AdTicket };

HttpReply RefusalReply(Error error);

class Game {
 public:
  explicit Game(const Options& options);

  HttpReply Answer(const HttpRequest& request);
  bool Commit();  // false when the changes since the last one are lost

  // For the arena. They throw Refusal, and then have changed nothing.
  PlayerId Authenticate(std::string_view sessionKey, std::string_view version);
  void CheckEntry(PlayerId player, int stadium, EntryFee fee);
  void BeginBattle(const std::vector<std::pair<PlayerId, EntryFee>>& players, int stadium);  // all pay, or none
  bool OwesResult(PlayerId player);  // from BeginBattle until the player reports the battle's end
  Json RivalCard(int stadium);

  // See Server.
  Credentials CreateAccount(const std::string& nick);
  void EditPlayer(const std::string& nick, const std::function<void(Json&)>& edit);

 private:
  Call NewCall(const Form& form);
  Json Dispatch(const HttpRequest& request);

  std::function<std::chrono::system_clock::time_point()> clock;
  const Economy economy;
  SettingsFile settings;
  Store store;
  RecentPlayers recent;
  Dice dice;
  Routes routes;
};

}  // namespace LocalServer
