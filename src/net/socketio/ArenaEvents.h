/*
 * Keeps the arena's event names in one place as compile-time constants, so that senders and
 * handlers share one spelling, which has to match the arena's exactly.
 */
#pragma once
// The names of the events between the game and the arena. docs/protocol.md says what each carries.

namespace ArenaEvent {

inline constexpr char kAuth[] = "htcdiooio5uhsqriv/auth";
inline constexpr char kMatchStart[] = "htcdiooio5uhsqriv/matchStart";
inline constexpr char kBattleStart[] = "htcdiooio5uhsqriv/battleStart";
inline constexpr char kLoadingDone[] = "htcdiooio5uhsqriv/loadingDone";
inline constexpr char kEnterInGame[] = "htcdiooio5uhsqriv/onEnterInGameScene";
// PacketRelay emits this for a packet's first sending and for each repeat.
inline constexpr char kPacket[] = "htcdiooio5uhsqriv/event";
// Carries the number of the packet taken in, such as {"seq":7}.
inline constexpr char kPacketAck[] = "htcdiooio5uhsqriv/eventAck";
inline constexpr char kPacketRequest[] = "htcdiooio5uhsqriv/reqPacket";
inline constexpr char kNextHole[] = "htcdiooio5uhsqriv/nextHole";
inline constexpr char kPing[] = "htcdiooio5uhsqriv/ping";
inline constexpr char kPong[] = "htcdiooio5uhsqriv/pong";
inline constexpr char kLostOpponent[] = "htcdiooio5uhsqriv/lostOpponent";
inline constexpr char kBattleOver[] = "htcdiooio5uhsqriv/battleOverRes";
inline constexpr char kLeave[] = "htcdiooio5uhsqriv/disconnect";
inline constexpr char kRefusal[] = "htcdiooio5uhsqriv/error";

}  // namespace ArenaEvent
