// Making accounts, logging in, and the sign-in services.
#include <fmt/format.h>
#include <sodium.h>

#include "localserver/game/Rivals.h"
#include "localserver/game/Rollover.h"
#include "localserver/game/calls/Calls.h"

namespace LocalServer {
namespace {

// Creates accounts, checks credentials and ties accounts to outside sign-ins. A client gets its
// two keys from Create, CreateWithId or GetId, and trades them for a session key in Login.
// OpenAccount is the shared path for new players: it checks the nick, obtains an id and fills the
// player's starting state. The sign-in handlers take the provider as an argument, so one set of
// functions serves the three providers.
constexpr int kShortestNick = 2;
constexpr int kLongestFirstNick = 16;  // "Guest" and eight digits must fit
constexpr std::size_t kLongestToken = 8192;

// How many characters a nick has; 0 if it is not UTF-8, or could hide or pass for markup.
int CountCharacters(const std::string& nick) {
  // Returning 0 is enough to refuse a nick, since CheckNick wants at least 2 characters.
  if (nick.starts_with(' ') || nick.ends_with(' ') || nick == "null") return 0;
  try {
    // The text is thrown away. Dumping is done because the JSON library throws a type_error on
    // invalid UTF-8.
    std::ignore = Json(nick).dump();
  } catch (const Json::type_error&) {
    return 0;
  }
  int count = 0;
  // The byte must be unsigned: as a signed char, those from 0x80 up would be negative, pass for
  // ASCII and be invalid input for isalnum.
  for (const unsigned char byte : nick) {
    const bool ascii = byte < 0x80;
    if (ascii && !std::isalnum(byte) && std::string_view(" _-.").find(byte) == std::string_view::npos) return 0;
    // UTF-8 continuation bytes look like 10xxxxxx and are not counted. An "é" is 0xC3 0xA9: the
    // first byte adds 1, the second 0.
    count += (byte & 0xc0) != 0x80;
  }
  return count;
}

Error CheckNick(const Call& call, const std::string& nick, int longest) {
  const int length = CountCharacters(nick);
  if (length < kShortestNick || length > longest) return Error::BadNick;
  // A nick nobody holds falls back to the caller's own id and so compares as free, as does the
  // nick the caller already has. The rivals' names count as taken too.
  const bool taken = call.store.FindNick(nick).value_or(call.id) != call.id || Rivals(call.economy).Find(nick);
  return taken ? Error::NickTaken : Error::None;
}

// The random part runs from 0 to 89,999,999, so the sum has exactly eight digits and never a
// leading zero.
std::string RandomDigits() { return std::to_string(10'000'000 + randombytes_uniform(90'000'000)); }

Json HandOverKeys(Call& call, PlayerId account) {
  return {{"userKey", call.store.UserKey(account)}, {"secretKey", call.store.IssueSecret(account)}};
}

PlayerId RequireCredentials(Call& call) {
  const auto account = call.store.FindCredentials(call.form.Text("userKey"), call.form.Text("secretKey"));
  Require(account.has_value(), Error::BadCredentials);
  return *account;
}

Json Create(Call& call) {
  OpenAccount(call, call.form.Text("nick"));
  return HandOverKeys(call, call.id);
}

Json Login(Call& call) {
  // This route runs without a session, so the account has to be entered before its player is
  // changed.
  call.Enter(RequireCredentials(call));
  // Only the mark of a fresh purchase goes; the tickets stay for a later game.
  call.player.luckyShot.justBought = false;
  return {{"sessionKey", call.store.OpenSession(call.id)}};
}

Json TermsAgree(Call& call) {
  call.Enter(RequireCredentials(call));
  call.player.termsAgreed = true;
  return Json::object();
}

// The test sign-in's token is itself a lasting secret. A production server would ask the provider whose it is.
const std::string& Token(const Call& call) {
  const std::string& token = call.form.Text("token");
  Require(!token.empty() && token.size() <= kLongestToken, Error::BadRequest);
  return token;
}

void MarkLinked(Player& player, const std::string& provider, bool linked) {
  // The id is sixteen random digits made here, not one from the provider. An empty id means not
  // linked.
  if (provider == "Facebook") player.facebookId = linked ? RandomDigits() + RandomDigits() : "";
  if (provider == "Google") player.googleLinked = linked;
  if (provider == "Apple") player.appleLinked = linked;
}

// Whichever account had the sign-in before loses it, and no longer shows it as linked.
void Link(Call& call, const std::string& provider) {
  const std::string& token = Token(call);
  // Read before AddLink changes the owner, or the account that loses the sign-in could no longer
  // be found.
  const std::optional<PlayerId> before = call.store.FindLink(provider, token);
  Require(call.store.AddLink(provider, token, call.id), Error::AlreadyLinked);
  MarkLinked(call.player, provider, true);
  if (!before || *before == call.id) return;
  // This is a separate copy, not the call's own player, so the change is lost unless it is saved
  // below.
  Player other = call.recent.Load(call.store, *before);
  MarkLinked(other, provider, false);
  call.recent.Save(call.store, *before, other);
}

Json SetId(Call& call, const std::string& provider) {
  Link(call, provider);
  // An identity tied back and forth between two accounts would otherwise pay a gift at every move.
  if (call.player.linkGifted.insert(provider).second) call.SendGift("LINK", call.economy.progress.linkGift);
  return {{"nick", call.player.nick}, {"nick_open", call.player.nick}, {"playerId", call.player.facebookId}};
}

Json CheckId(Call& call, const std::string& provider) {
  const auto account = call.store.FindLink(provider, Token(call));
  // An empty object tells the client that no account has this sign-in.
  return account ? Json{{"nick", call.Load(*account).nick}} : Json::object();
}

Json CreateWithId(Call& call, const std::string& provider) {
  // An absent name is empty, fails the check and is replaced like a bad or taken one. "Player" and
  // eight digits make 14 characters, within the limit of 16, and each try draws new digits.
  std::string nick(call.form.TextOrEmpty("name"));
  while (CheckNick(call, nick, kLongestFirstNick) != Error::None) nick = "Player" + RandomDigits();
  OpenAccount(call, nick);
  Link(call, provider);
  Json reply = HandOverKeys(call, call.id);
  reply["new_user"] = true;
  return reply;
}

Json GetId(Call& call, const std::string& provider) {
  const auto account = call.store.FindLink(provider, Token(call));
  if (!account) return CreateWithId(call, provider);
  Json reply = HandOverKeys(call, *account);
  reply["new_user"] = false;
  return reply;
}

}  // namespace

void RequireFreeNick(const Call& call, const std::string& nick, int longest) {
  const Error error = CheckNick(call, nick, longest);
  Require(error == Error::None, error);
}

void OpenAccount(Call& call, const std::string& nick) {
  RequireFreeNick(call, nick, kLongestFirstNick);
  const Progress& progress = call.economy.progress;
  const auto& countries = call.economy.rivals.countryOfLanguage;
  // A missing or unknown language gets the country listed for "EN", so the table must have that
  // entry.
  const auto country = countries.find(std::string(call.form.TextOrEmpty("language")));

  // The player is stored with an empty state just to obtain the id; the real state is filled in
  // below.
  call.id = call.store.AddPlayer(nick, "{}");
  Player& player = call.player;
  player.nick = nick;
  player.country = country == countries.end() ? countries.at("EN") : country->second;
  // Four random hex digits, then the id in at least four: id 300 ends the code in 012C.
  player.supportCode = fmt::format("{:04X}{:04X}", randombytes_uniform(0x10000), call.id);
  player.gold = progress.start.gold;
  player.stamina = {progress.stamina.cap, call.now};
  player.tickets = {progress.tickets.cap, call.now};
  // The number of tour records is the number of open tours, so one record opens the first.
  player.tours.resize(1);
  // Set before the loop, which copies the club and ball into every slot of each deck. Characters
  // differ by slot, so the start list needs at least kDeckSlots of them.
  player.equipped = {progress.start.characters.at(0), progress.start.club, progress.start.ball};
  for (const DeckType deck : {DeckType::Pvp, DeckType::Pve, DeckType::Championship}) {
    for (const Goods kind : kItemKinds) {
      for (int slot = 0; slot < kDeckSlots; ++slot) {
        const int id = kind == Goods::Character ? progress.start.characters.at(slot) : player.equipped[KindIndex(kind)];
        player.Slots(deck, kind)[slot] = player.Obtain(kind, id).id;
      }
    }
  }
  call.SendGift("WELCOME", progress.start.gift);
  call.SendMail("MAIL_WELCOME");
  RollOver(call);
}

void AddSignInCalls(Routes& routes) {
  routes["/account/create"] = {Create, false};
  routes["/account/login"] = {Login, false};
  routes["/account/termsagree"] = {TermsAgree, false};
  for (const std::string provider : {"Facebook", "Google", "Apple"}) {
    const auto add = [&](const char* verb, Json (*answer)(Call&, const std::string&), bool needsSession) {
      // The route runs long after this loop has ended, so it must hold copies of the provider and
      // the handler, not references.
      routes[fmt::format("/account/{}{}Id", verb, provider)] = {[=](Call& call) { return answer(call, provider); },
                                                                needsSession};
    };
    // Setting needs a session because it ties the sign-in to the account already logged in; the
    // others start from the token alone.
    add("set", SetId, true);
    add("get", GetId, false);
    add("check", CheckId, false);
    add("createWith", CreateWithId, false);
  }
}

}  // namespace LocalServer
