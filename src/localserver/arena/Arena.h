// The stand-in arena: it pairs players by stadium, or gives a lone one a computer rival, takes the entry fees, and
// relays a match's packets without reading their payloads. Its rules are in docs/protocol.md. It runs on the listener's
// thread, and its waits follow the server's clock.
#pragma once

#include <set>

#include "localserver/arena/Switchboard.h"
#include "localserver/game/Game.h"

namespace LocalServer {

class Arena {
 public:
  using WhenOnDisk = std::function<void(std::function<void(bool saved)>)>;

  Arena(Game& game, const Options& options, WhenOnDisk whenOnDisk);

  void Tick();  // several times a second

  Switchboard switchboard;

 private:
  using ClientId = Switchboard::ClientId;
  using TimePoint = std::chrono::system_clock::time_point;

  // A player's place, from signing in to leaving. It outlasts a dropped connection.
  struct Seat {
    enum class State { Idle, Seeking, Paying, Playing };

    PlayerId player;
    std::string id = RandomId();  // what the packets call the player
    ClientId client;              // empty while the connection is down
    TimePoint droppedAt;
    bool hadFinished = false;  // had reported the result by then

    State state = State::Idle;
    Json card;
    int stadium = 0;
    EntryFee fee = EntryFee::Gold;
    TimePoint seekingSince;

    std::weak_ptr<Seat> rival;
    std::string battleStart;
    bool isLoaded = false;
    bool bothLoaded = false;
    std::optional<TimePoint> rivalLostAt;  // when to say so
    bool toldOfLoss = false;

    int nextSeq = 1;                         // every packet of this player's before it has been taken
    std::set<int> takenEarly;                // and these after it
    std::map<int, std::string> unconfirmed;  // the rival's packets that this player has not acknowledged
    TimePoint resendAt;
  };
  using SeatRef = std::shared_ptr<Seat>;

  // Connections.
  void OnEvent(const ClientId& client, const SocketIo::Packet& event);
  void Dispatch(const ClientId& client, const SocketIo::Packet& event);
  void SignIn(const ClientId& client, const Json& request);
  void CatchUp(Seat& seat);
  void OnGone(const ClientId& client);
  void Leave(SeatRef seat);
  void Refuse(ClientId client, Error reason);
  void Tell(const Seat& seat, const char* event, const std::string& data = "{}");
  bool HasFinished(const Seat& seat);

  // Matches.
  void Seek(const SeatRef& seat, const std::string& card);
  bool CanPay(const SeatRef& seat);
  void Pair(const SeatRef& seat);
  void BeginBattle(const std::vector<SeatRef>& players);
  void OnLoaded(Seat& seat);
  void Relay(Seat& sender, const std::string& text);
  void Resend(Seat& seat);
  void Watch(const SeatRef& seat, TimePoint now);

  Game& game;
  const std::function<TimePoint()> clock;
  const WhenOnDisk whenOnDisk;
  Dice dice;
  std::map<PlayerId, SeatRef> seats;
  std::map<ClientId, SeatRef> connected;
};

}  // namespace LocalServer
