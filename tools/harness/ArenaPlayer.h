#pragma once
// A player's link to the arena without a game around it, for testing and timing many in one process.

#include <thread>

#include "harness/FormClient.h"
#include "net/match/MatchSession.h"

class ArenaPlayer : public MatchSession {
 public:
  // Signs up and logs in.
  ArenaPlayer(LocalServer::Server& server, const std::string& nick)
      : nick(nick), http(server.Url()), address(server.Url()) {
    http.LogIn(server.CreateAccount(nick));
  }
  explicit ArenaPlayer(const std::string& address) : http(address), address(address) {}

  void Seek(int stadium = 1, int feeType = 0) {
    const nlohmann::json card = {
        {"nick", nick}, {"StageNumber", std::to_string(stadium)}, {"entranceFeeType", std::to_string(feeType)}};
    Open({address, TANDREL_VERSION, http.sessionKey}, [this, text = card.dump()](int) {
      ++welcomes;
      MatchStart(text);
    });
  }

  // Takes in all that the arena has to say by now, and answers it, without any time passing.
  void Settle() {
    constexpr int kExchanges = 6;
    for (int i = 0; i < kExchanges; ++i) {
      socket.WaitForServer(std::chrono::seconds(20));
      Update(0);
    }
  }

  using MatchSession::relay, MatchSession::socket;

  std::string nick;
  FormClient http;
  std::string address;  // of the arena
  int welcomes = 0;
  OV::Data::Reply battle;
  std::vector<PacketRelay::Event> events;
  bool linkLost = false;

 private:
  void OnBattleStart(const OV::Data::Reply& message) override { battle = message; }
  void OnMatchEvent(const PacketRelay::Event& event) override { events.push_back(event); }
  void OnLinkLost() override { linkLost = true; }
};
