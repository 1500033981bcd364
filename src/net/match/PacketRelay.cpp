/*
 * Keeps the text of each packet sent in a match, so that the timer, a reconnection or the arena's
 * request can repeat it by number. SendData stores and emits a packet, and OnAck ends its repeats.
 * In the other direction OnPacket acknowledges, sorts by number and queues, and Pop empties the
 * queue. One mutex covers the state that callers share with the re-send thread, which lives from
 * Begin to Clear.
 */
#include "net/match/PacketRelay.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "net/socketio/ArenaEvents.h"
#include "net/socketio/Protocol.h"

using OV::Data::Reply;

namespace {

// Far beyond a whole match. A packet that finds no room is not acknowledged, so it comes again.
constexpr int kMostWaiting = 10'000;

}  // namespace

void PacketRelay::SetOwnId(const std::string& id) {
  const std::lock_guard guard(resendLock);
  myPeer.id = id;
}

void PacketRelay::Begin(const std::string& rivalId) {
  const std::lock_guard guard(resendLock);
  // A second Begin before Clear changes nothing, not even the rival's id.
  if (std::exchange(_bThreadLive, true)) return;
  rivalPeer.id = rivalId;
  resendThread = std::thread(&PacketRelay::Resend, this);
}

void PacketRelay::PauseResendEvent() {
  const std::lock_guard guard(resendLock);
  _pauseResend = true;
}

void PacketRelay::Clear() {
  std::unique_lock guard(resendLock);
  _bThreadLive = _pauseResend = false;
  myPeer = rivalPeer = {};
  sentPackets.clear();
  resendEventList.clear();
  awaitedEchoes.clear();
  _dataQ.clear();
  // The thread is joined after the lock is released: Resend needs that lock to wake and see the
  // flag, so joining under it would never end.
  std::thread ending = std::move(resendThread);
  guard.unlock();
  wake.notify_all();
  if (ending.joinable()) ending.join();
}

void PacketRelay::SendData(PROTOCOL protocol, const std::string& info, bool bReturn) {
  // Written again compactly. A payload that is no JSON would make a packet that the arena refuses each time it comes,
  // and the rival would wait for its number for ever.
  const nlohmann::json data = nlohmann::json::parse(info, nullptr, /*allow_exceptions=*/false);
  if (data.is_discarded()) return Log::Error("A match event of type {} has no payload", static_cast<int>(protocol));

  const std::lock_guard guard(resendLock);
  if (!_bThreadLive) return;
  // Number and place in sentPackets are assigned under one lock and must stay in step: packet 3 is
  // sentPackets[2].
  const int seq = myPeer.packetSeq++;
  const std::string packet = fmt::format(R"({{"id":{},"seq":{},"type":{},"data":{}{}}})", SocketIo::JsonText(myPeer.id),
                                         seq, static_cast<int>(protocol), SocketIo::JsonText(data),
                                         bReturn ? R"(,"immediately":1,"return":1)" : "");
  if (bReturn) awaitedEchoes.insert(seq);
  sentPackets.push_back(packet);
  resendEventList[seq] = 0;
  socket.Emit(ArenaEvent::kPacket, packet);
}

std::optional<PacketRelay::Event> PacketRelay::Pop() {
  const std::lock_guard guard(resendLock);
  if (_dataQ.empty()) return std::nullopt;
  Event event = std::move(_dataQ.front());
  _dataQ.pop_front();
  return event;
}

void PacketRelay::OnPacket(const std::string& text) {
  const Reply packet = Reply::Parse(text);
  const std::string id = packet.Text("id");
  const int seq = packet.Int("seq");

  const std::lock_guard guard(resendLock);
  if (!_bThreadLive) return;
  if (id == myPeer.id) {
    // The number is erased on the first echo, so a repeated one finds nothing and is dropped.
    if (awaitedEchoes.erase(seq)) Push(packet);
    return;
  }
  if (std::ssize(_dataQ) >= kMostWaiting || seq >= rivalPeer.packetSeq + kMostWaiting) return;
  // A repeat is acknowledged before it is dropped as old, since the first acknowledgement may have
  // been lost and the sender would go on repeating.
  socket.Emit(ArenaEvent::kPacketAck, fmt::format(R"({{"seq":{}}})", seq));
  if (id != rivalPeer.id || seq < rivalPeer.packetSeq) return;

  rivalPeer.packetList.emplace(seq, packet);
  // Releases the unbroken run. If 3 is due and 4 comes first, 4 is held; when 3 comes, both are
  // pushed and 5 is due.
  while (const auto next = rivalPeer.packetList.extract(rivalPeer.packetSeq)) {
    Push(next.mapped());
    ++rivalPeer.packetSeq;
  }
}

void PacketRelay::Push(const Reply& packet) {
  const int type = packet.Int("type");
  // Only a type written as a plain whole number survives the comparison. A packet dropped here
  // still counts as released, so later ones are not held up.
  if (packet.Text("type") != std::to_string(type) || !packet.Has("data")) {
    return Log::Warning("Dropped a match packet that has no type or no data");
  }
  _dataQ.push_back({static_cast<PROTOCOL>(type), packet["data"], std::chrono::steady_clock::now()});
}

void PacketRelay::OnAck(int seq) {
  const std::lock_guard guard(resendLock);
  resendEventList.erase(seq);
}

void PacketRelay::ResendEventPacket(int seq) {
  const std::lock_guard guard(resendLock);
  if (seq >= 1 && seq <= std::ssize(sentPackets)) socket.Emit(ArenaEvent::kPacket, sentPackets[seq - 1]);
}

void PacketRelay::OnReconnected() {
  const std::lock_guard guard(resendLock);
  if (!_bThreadLive || _pauseResend) return;
  for (auto& [seq, count] : resendEventList) {
    count = 0;
    socket.Emit(ArenaEvent::kPacket, sentPackets[seq - 1]);
  }
}

void PacketRelay::Resend() {
  std::unique_lock guard(resendLock);
  // The wait gives up the lock, and ends the loop once Clear has lowered the flag.
  while (!wake.wait_for(guard, resendInterval, [this] { return !_bThreadLive; })) {
    if (_pauseResend) continue;
    for (auto& [seq, count] : resendEventList) {
      // A packet at the limit stays listed, so OnReconnected can set its count to 0 and start
      // again.
      if (count >= kMostResends) continue;
      ++count;
      socket.Emit(ArenaEvent::kPacket, sentPackets[seq - 1]);
    }
  }
}
