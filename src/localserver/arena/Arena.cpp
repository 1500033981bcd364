/*
 * Takes players from sign-in through pairing and payment to a relayed match. Switchboard hands
 * events to OnEvent, Dispatch sorts them by name, and Tick and Watch do what falls due with time.
 * `seats` finds a seat by player and `connected` by live connection, so a dropped player stays in
 * the first and is missing from the second until SignIn restores them or Watch ends the grace
 * period. A seat moves from Idle through Seeking and Paying to Playing, and only Leave sets it
 * back.
 */
#include "localserver/arena/Arena.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <random>

#include "net/socketio/ArenaEvents.h"

namespace LocalServer {
namespace {

using namespace std::chrono_literals;
using SocketIo::JsonText, SocketIo::ParseJson;

constexpr auto kWaitForHuman = 6s;
constexpr auto kGrace = 15s;  // for a dropped player to come back
constexpr auto kSurrenderNotice = 1s;
constexpr auto kResendInterval = 2s;
constexpr int kSurrenderType = 12;
constexpr std::size_t kMostTextBytes = 8 * 1024;  // of a card or a packet
constexpr int kMostPacketsHeld = 5000;
constexpr int kPacketsAskedFor = 8;  // of a player who returns, to spare the wait for the next round of re-sending

// Strings come back as they are and other values as their JSON text, so 5 and "5" read alike. A
// missing key gives an empty text.
std::string TextOf(const Json& object, const char* key) {
  const auto member = object.find(key);
  return member == object.end() ? "" : member->is_string() ? member->get<std::string>() : JsonText(*member);
}

// A card writes its numbers as texts. -1 for anything but a whole number.
int NumberOf(const Json& object, const char* key) {
  const std::string text = TextOf(object, key);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be used up: "12" gives 12, while "12a", an empty text and a number too
  // large for int give -1.
  return error == std::errc() && end == text.data() + text.size() ? number : -1;
}

std::string CodeText(Error code) { return Json{{"code", static_cast<int>(code)}}.dump(); }

}  // namespace

Arena::Arena(Game& game, const Options& options, WhenOnDisk whenOnDisk)
    : switchboard({std::bind_front(&Arena::OnEvent, this), std::bind_front(&Arena::OnGone, this)}),
      game(game),
      clock(options.clock),
      whenOnDisk(std::move(whenOnDisk)),
      dice{static_cast<std::int64_t>(options.seed.value_or(std::random_device()()))} {}

void Arena::OnEvent(const ClientId& client, const SocketIo::Packet& event) {
  try {
    Dispatch(client, event);
  } catch (const Refusal& refusal) {
    Refuse(client, refusal.code);
  } catch (const std::exception& error) {
    spdlog::error("arena: {}", error.what());
    Refuse(client, Error::Internal);
  }
  // The seat is looked up again below because Dispatch may have added or removed it. Watch gets a
  // SeatRef of its own, since it may erase the map's entry.
  if (!event.ack) return;
  // The answer comes after all that is due by now, so a client on a fast clock can keep in step by asking for one.
  if (const auto seat = connected.find(client); seat != connected.end()) Watch(SeatRef(seat->second), clock());
  // Waiters run in the order they were queued, so a battle start that this event brought about
  // goes out before its acknowledgement.
  whenOnDisk([this, client, ack = *event.ack](bool) { switchboard.Acknowledge(client, ack); });
}

void Arena::Dispatch(const ClientId& client, const SocketIo::Packet& event) {
  using namespace ArenaEvent;
  const auto found = connected.find(client);
  // Until it has signed in, a connection can do nothing else; its other events are ignored.
  if (found == connected.end()) {
    if (event.name == kAuth) SignIn(client, ParseJson(event.data));
    return;
  }

  // A copy rather than a reference into `connected`, because Leave erases that entry while the
  // seat is still in use.
  const SeatRef seat = found->second;
  if (event.name == kPacket) {
    Relay(*seat, event.data);
  } else if (event.name == kPacketAck) {
    // Relayed numbers start at 1, so the -1 of an unreadable one erases nothing.
    seat->unconfirmed.erase(NumberOf(ParseJson(event.data), "seq"));
  } else if (event.name == kPing) {
    Tell(*seat, kPong);
  } else if (event.name == kMatchStart) {
    Seek(seat, event.data);
  } else if (event.name == kLoadingDone) {
    OnLoaded(*seat);
  } else if (event.name == kLeave) {
    Leave(seat);
  }
}

void Arena::SignIn(const ClientId& client, const Json& request) {
  const PlayerId player = game.Authenticate(TextOf(request, "sessionKey"), TextOf(request, "version"));
  SeatRef seat = seats.contains(player) ? seats[player] : nullptr;
  if (TextOf(request, "reconnect") == "true") {
    // A seat can be taken over while its old connection still looks alive, or for less than 15 s
    // after it dropped.
    Require(seat && (!seat->client.empty() || clock() - seat->droppedAt < kGrace), Error::NoGame);
    // Has to be done here: Dismiss marks the client as no longer joined, so OnGone will not come
    // for it.
    connected.erase(seat->client);
    switchboard.Dismiss(seat->client);
  } else {
    // Signing in without "reconnect" gives up the old seat, and with it any match in progress. The
    // new seat has a new id.
    if (seat) Leave(seat);
    seat = seats[player] = std::make_shared<Seat>(Seat{player});
  }
  seat->client = client;
  connected[client] = seat;
  Tell(*seat, ArenaEvent::kAuth, Json{{"id", seat->id}}.dump());
  CatchUp(*seat);
}

// Whatever went into the old connection may have been lost with it.
void Arena::CatchUp(Seat& seat) {
  // A seat that is still Paying needs nothing here: the callback in BeginBattle writes to
  // whichever client the seat has by then.
  if (seat.state != Seat::State::Playing) return;
  if (!seat.isLoaded) Tell(seat, ArenaEvent::kBattleStart, seat.battleStart);
  if (seat.bothLoaded) Tell(seat, ArenaEvent::kLoadingDone);
  Resend(seat);
  // With nextSeq at 5 this asks for packets 5 to 12.
  for (int seq = seat.nextSeq; seq < seat.nextSeq + kPacketsAskedFor; ++seq) {
    Tell(seat, ArenaEvent::kPacketRequest, Json{{"seq", seq}}.dump());
  }
  if (seat.toldOfLoss) Tell(seat, ArenaEvent::kLostOpponent);
}

void Arena::OnGone(const ClientId& client) {
  const auto entry = connected.extract(client);
  if (!entry) return;
  Seat& seat = *entry.mapped();
  // Worked out before the client is cleared, because HasFinished returns the stored flag once
  // there is no client.
  seat.hadFinished = HasFinished(seat);
  seat.client.clear();
  seat.droppedAt = clock();
}

// A result that comes after the connection was lost is the loser's own report: the rival has yet to hear of it.
bool Arena::HasFinished(const Seat& seat) {
  if (seat.client.empty()) return seat.hadFinished;
  try {
    return seat.state == Seat::State::Playing && !game.OwesResult(seat.player);
  } catch (const std::exception&) {
    return false;  // the account is gone
  }
}

// Takes the seat by value, since the erasures below would destroy a reference into either map.
void Arena::Leave(SeatRef seat) {
  const SeatRef rival = seat->rival.lock();
  // Decided first, because HasFinished depends on the client and the state that are reset below.
  const bool isMissed = rival && !HasFinished(*seat);
  seats.erase(seat->player);
  connected.erase(seat->client);
  switchboard.Dismiss(std::exchange(seat->client, {}));
  seat->state = Seat::State::Idle;
  if (rival) rival->rival.reset();
  if (!isMissed) return;
  // A rival who is away or still Paying is not told now; the time stays in the seat, and Watch
  // tells them when they are connected and Playing.
  rival->rivalLostAt = clock();
  if (rival->state == Seat::State::Playing && !rival->client.empty()) Watch(rival, clock());
}

// The id is a copy because callers pass seat->client, which Leave empties before the last line
// needs it. The refusal goes out first, as Emit reaches only joined clients.
void Arena::Refuse(ClientId client, Error reason) {
  switchboard.Emit(client, ArenaEvent::kRefusal, CodeText(reason));
  if (const auto seat = connected.find(client); seat != connected.end()) Leave(seat->second);
  switchboard.Dismiss(client);
}

void Arena::Tell(const Seat& seat, const char* event, const std::string& data) {
  // For a seat without a connection this sends nothing; CatchUp repeats what a returning player
  // needs.
  switchboard.Emit(seat.client, event, data);
}

void Arena::Seek(const SeatRef& seat, const std::string& card) {
  // A repeated request is ignored. Since only Leave returns a seat to Idle, each seat plays at
  // most one match.
  if (seat->state != Seat::State::Idle) return;
  Require(card.size() <= kMostTextBytes, Error::BadRequest);
  seat->card = ParseJson(card);
  Require(seat->card.is_object(), Error::BadRequest);
  seat->stadium = NumberOf(seat->card, "StageNumber");
  // The developer's test card is older than the choice of payment, and pays in gold.
  seat->fee = seat->card.contains("entranceFeeType") ? static_cast<EntryFee>(NumberOf(seat->card, "entranceFeeType"))
                                                     : EntryFee::Gold;
  game.CheckEntry(seat->player, seat->stadium, seat->fee);
  seat->state = Seat::State::Seeking;
  seat->seekingSince = clock();
  Pair(seat);
}

// The money may have been spent since the search began.
bool Arena::CanPay(const SeatRef& seat) {
  try {
    game.CheckEntry(seat->player, seat->stadium, seat->fee);
    return true;
  } catch (const Refusal& refusal) {
    // This also removes the seat from `seats` and `connected`, so callers must not keep iterators
    // across the call.
    Refuse(seat->client, refusal.code);
    return false;
  }
}

void Arena::Pair(const SeatRef& seat) {
  const auto suits = [&](const auto& entry) {
    const SeatRef& other = entry.second;
    return other != seat && other->state == Seat::State::Seeking && other->stadium == seat->stadium;
  };
  // The search starts afresh each round because a failed CanPay has erased the entry behind
  // `found`. Each such round removes one seat, so the loop ends. Dropped players are not in
  // `connected` and cannot be paired.
  for (auto found = connected.begin(); (found = std::ranges::find_if(connected, suits)) != connected.end();) {
    if (const SeatRef waiting = found->second; CanPay(waiting)) return BeginBattle({waiting, seat});
  }
}

// The first player is the host; one alone plays the computer.
void Arena::BeginBattle(const std::vector<SeatRef>& players) {
  const SeatRef host = players.front(), guest = players.size() > 1 ? players.back() : nullptr;
  std::vector<std::pair<PlayerId, EntryFee>> fees;
  for (const SeatRef& seat : players) fees.emplace_back(seat->player, seat->fee);
  const Json guestCard = guest ? guest->card : game.RivalCard(host->stadium);
  game.BeginBattle(fees, host->stadium);

  // Paying keeps the seats out of further pairing while the write is pending. Leave resets it to
  // Idle, which is how the callback knows who has gone.
  for (const SeatRef& seat : players) seat->state = Seat::State::Paying;
  host->rival = guest;
  if (guest) guest->rival = host;
  // Captures copies, so the seats outlive both the caller's vector and a Leave in the meantime.
  whenOnDisk([=, this](bool saved) {
    const int seed = dice.Between(1, 1'000'000'000);
    for (const SeatRef& seat : players) {
      if (seat->state != Seat::State::Paying) continue;  // has left
      const bool isHost = seat == host;
      // Each side receives the other's card, marked with the other's team, and both get the same
      // seed.
      Json card = isHost ? guestCard : host->card;
      card["team"] = isHost ? "blue" : "red";
      seat->battleStart = JsonText({{"seed", seed},
                                    {"aiBattle", !guest},
                                    {"opponentId", !isHost ? host->id
                                                   : guest ? guest->id
                                                           : RandomId()},
                                    {"opponentData", card}});
      seat->state = Seat::State::Playing;
      saved ? Tell(*seat, ArenaEvent::kBattleStart, seat->battleStart) : Refuse(seat->client, Error::Internal);
    }
  });
}

void Arena::OnLoaded(Seat& seat) {
  if (seat.state != Seat::State::Playing) return;
  seat.isLoaded = true;
  const SeatRef rival = seat.rival.lock();
  // Against the computer there is no rival, so no loading-done event is sent.
  if (!rival || !rival->isLoaded) return;
  for (Seat* each : {&seat, rival.get()}) {
    if (!std::exchange(each->bothLoaded, true)) Tell(*each, ArenaEvent::kLoadingDone);
  }
}

void Arena::Relay(Seat& sender, const std::string& text) {
  // An oversized text becomes a null value, which yields -1 for "seq" and so meets the refusal
  // below. That refusal keeps the connection open, unlike Refuse.
  const Json packet = text.size() <= kMostTextBytes ? ParseJson(text) : Json();
  const int seq = NumberOf(packet, "seq");
  if (sender.state != Seat::State::Playing || TextOf(packet, "id") != sender.id || seq < 1) {
    return Tell(sender, ArenaEvent::kRefusal, CodeText(Error::BadRequest));
  }
  // A packet that finds no room is not acknowledged, so it comes again.
  const SeatRef rival = sender.rival.lock();
  if (seq - sender.nextSeq >= kMostPacketsHeld || (rival && rival->unconfirmed.size() >= kMostPacketsHeld)) return;

  // With nextSeq at 3, packet 5 waits in takenEarly, 3 moves nextSeq to 4, and 4 then takes 5
  // along and moves it to 6. A repeat of any of them is not new, so it is not relayed again.
  const bool isNew = seq >= sender.nextSeq && sender.takenEarly.insert(seq).second;
  while (sender.takenEarly.erase(sender.nextSeq)) ++sender.nextSeq;
  if (isNew && rival) {
    // Set only when nothing was outstanding; otherwise a steady stream of packets would keep
    // putting the re-sending off.
    if (rival->unconfirmed.empty()) rival->resendAt = clock() + kResendInterval;
    rival->unconfirmed[seq] = text;
    Tell(*rival, ArenaEvent::kPacket, text);
    if (NumberOf(packet, "type") == kSurrenderType && !rival->rivalLostAt)
      rival->rivalLostAt = clock() + kSurrenderNotice;
  }
  // In this order, so that a sender who has the acknowledgement has the echo too.
  if (NumberOf(packet, "return") == 1) Tell(sender, ArenaEvent::kPacket, text);
  // Repeats are acknowledged too, so a sender who missed the first acknowledgement can stop
  // re-sending.
  Tell(sender, ArenaEvent::kPacketAck, Json{{"seq", seq}}.dump());
}

void Arena::Resend(Seat& seat) {
  seat.resendAt = clock() + kResendInterval;
  for (const auto& [seq, text] : seat.unconfirmed) Tell(seat, ArenaEvent::kPacket, text);
}

void Arena::Tick() {
  switchboard.KeepAlive();
  const TimePoint now = clock();
  // Walks over a copy, because Watch may erase from `seats`.
  for (const auto& [player, seat] : std::map(seats)) {
    if (seats.contains(player)) Watch(seat, now);
  }
}

void Arena::Watch(const SeatRef& seat, TimePoint now) {
  // Comes first, so a player who drops while seeking is not charged for a match against the
  // computer.
  if (seat->client.empty()) {
    if (now - seat->droppedAt >= kGrace) Leave(seat);
  } else if (seat->state == Seat::State::Seeking && now - seat->seekingSince >= kWaitForHuman) {
    // Tick has no handler of its own, so a failure has to end here, with this one player.
    try {
      if (CanPay(seat)) BeginBattle({seat});
    } catch (const std::exception& error) {
      spdlog::error("arena: {}", error.what());
      Refuse(seat->client, Error::Internal);
    }
  } else if (seat->state == Seat::State::Playing) {
    if (!seat->unconfirmed.empty() && now >= seat->resendAt) Resend(*seat);
    // Comes after the re-sending, so overdue packets go out ahead of the news, which is given
    // once.
    if (seat->rivalLostAt && now >= *seat->rivalLostAt && !std::exchange(seat->toldOfLoss, true)) {
      Tell(*seat, ArenaEvent::kLostOpponent);
    }
  }
}

}  // namespace LocalServer
