#pragma once
// Carries a match's events through the arena, each once and in order. An event is numbered when it is sent, and sent
// again until the arena acknowledges it; the rival's are held back until those before them have come. Any thread.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "net/match/MatchListener.h"
#include "net/socketio/SocketIO.h"

namespace OV::PVP {

struct Peer {
  std::string id;
  int packetSeq = 1;                      // the player's next to send; the rival's next to release
  std::map<int, Data::Reply> packetList;  // the rival's packets that came early
};

}  // namespace OV::PVP

class PacketRelay {
 public:
  static constexpr int kMostResends = 10;

  struct Event {
    PROTOCOL type;
    OV::Data::Reply payload;
    std::chrono::steady_clock::time_point queuedAt;
  };

  explicit PacketRelay(qx::SocketIO& socket) : socket(socket) {}
  ~PacketRelay() { Clear(); }

  // A match's course. Nothing is sent or taken in before Begin, or after Clear.
  void SetOwnId(const std::string& id);
  void Begin(const std::string& rivalId);
  void PauseResendEvent();
  void Clear();  // wakes the thread that re-sends, and waits for it

  // `info` is a JSON object. With `bReturn` the event also comes back to its sender, once.
  void SendData(PROTOCOL protocol, const std::string& info, bool bReturn);
  std::optional<Event> Pop();

  // What the arena sends.
  void OnPacket(const std::string& text);
  void OnAck(int seq);
  void ResendEventPacket(int seq);
  // Once the arena has taken the player back: what went into the old connection, or into none, goes again at once, and
  // may go as often again as a new event.
  void OnReconnected();

  std::chrono::milliseconds resendInterval{2000};

 private:
  void Resend();
  void Push(const OV::Data::Reply& packet);

  qx::SocketIO& socket;
  std::mutex resendLock;  // guards all below
  std::condition_variable wake;
  std::thread resendThread;
  bool _bThreadLive = false;
  bool _pauseResend = false;
  OV::PVP::Peer myPeer, rivalPeer;
  std::vector<std::string> sentPackets;  // from number 1
  std::map<int, int> resendEventList;    // those not yet acknowledged, and how often each was sent again
  std::set<int> awaitedEchoes;
  std::deque<Event> _dataQ;
};
