/*
 * Turns an HTTP request into a JSON reply or a refusal, and gives direct entry to the same store
 * for the arena and for account work. Dispatch finds the route, checks method, version and
 * session, then runs the handler on a fresh Call; Answer turns what is thrown into a status and
 * body. Code that writes keeps one order: open a Database::Change, fill the call, Save it, then
 * Keep the change, so that an exception on the way undoes the lot. What is kept still waits for
 * Commit.
 */
#include "localserver/game/Game.h"

#include <random>

#include <spdlog/spdlog.h>

#include "localserver/game/Rivals.h"
#include "localserver/game/calls/Calls.h"

namespace LocalServer {
namespace {

constexpr std::string_view kPrefix = "/vuhqelnatropwigmsa";
constexpr std::string_view kVersionCheck = "/checkVersion";
constexpr std::string_view kUnversionedPath = "/account/termsagree";

const Form kNoFields;

// Not a std::exception and not a Refusal, so Answer needs a separate catch for it, the one place
// that gives status 404.
struct UnknownPath {};

void RequireVersion(const Settings& settings, std::string_view version) {
  Require(ParseVersion(version) >= settings.lowestVersion, Error::UpdateRequired);
}

PlayerId RequireSession(Store& store, std::string_view key) {
  const auto player = store.FindSession(key);
  Require(player.has_value(), Error::BadSession);
  return *player;
}

Json CheckVersion(const Settings& settings, const std::string& host) {
  // A forwarding address wins over the arena setting. With both empty, the client gets the host of
  // its own request as the arena.
  if (!settings.forwardTo.empty()) return {{"address", settings.forwardTo}};
  return {{"arena", settings.arena.empty() ? "http://" + host : settings.arena}};
}

}  // namespace

// The body is just the error's number in decimal. Internal gives 500, a bad session or bad
// credentials 403, and the rest 400.
HttpReply RefusalReply(Error error) {
  const bool unknownCaller = error == Error::BadSession || error == Error::BadCredentials;
  return {error == Error::Internal ? 500 : unknownCaller ? 403 : 400, std::to_string(static_cast<int>(error))};
}

// Members are built in the order of their declaration, and settings reads economy, so economy must
// stay declared before it.
Game::Game(const Options& options)
    : clock(options.clock),
      economy(Economy::Load(options.assetsDir / "Economy")),
      settings(options.dataDir / "settings.json", economy),
      store(options.dataDir / "game.db"),
      dice{static_cast<std::int64_t>(options.seed.value_or(std::random_device()()))} {
  for (const auto add : {AddAccountCalls, AddSignInCalls, AddItemCalls, AddShopCalls, AddPurchaseCalls, AddChestCalls,
                         AddWheelCalls, AddAdCalls, AddBattleCalls, AddTourCalls, AddChampionshipCalls,
                         AddLuckyShotCalls, AddRankingCalls, AddMissionCalls, AddInboxCalls, AddPassCalls}) {
    add(routes);
  }
}

HttpReply Game::Answer(const HttpRequest& request) {
  try {
    // Text that is not valid UTF-8 gets replacement characters here; the default handler would
    // throw and turn a finished call into an internal error.
    return {200, Dispatch(request).dump(-1, ' ', false, Json::error_handler_t::replace)};
  } catch (const Refusal& refusal) {
    return RefusalReply(refusal.code);
  } catch (const UnknownPath&) {
    return {404, RefusalReply(Error::NotFound).body};
  } catch (const std::exception& error) {
    spdlog::error("{}: {}", request.target, error.what());
    return RefusalReply(Error::Internal);
  }
}

bool Game::Commit() { return store.Data().Commit(); }

Call Game::NewCall(const Form& form) {
  return {economy, settings.Current(), store, recent, dice, form, std::chrono::system_clock::to_time_t(clock())};
}

Json Game::Dispatch(const HttpRequest& request) {
  const auto route =
      request.target.starts_with(kPrefix) ? routes.find(request.target.substr(kPrefix.size())) : routes.end();
  // The version check lies outside the prefix and has no route, so it needs this exception. An
  // unknown path is rejected before the method is looked at: a GET to one gives 404, not
  // BadRequest.
  if (route == routes.end() && request.target != kVersionCheck) throw UnknownPath();
  Require(request.method == "POST", Error::BadRequest);

  const Form form(request.body);
  Call call = NewCall(form);
  if (!request.target.ends_with(kUnversionedPath)) RequireVersion(call.settings, form.TextOrEmpty("version"));

  Json reply;
  if (route == routes.end()) {
    reply = CheckVersion(call.settings, request.host);
  } else {
    Database::Change change(store.Data());
    // Enter has to come before the handler, which works on call.player. Routes without
    // needsSession run with no player entered.
    if (route->second.needsSession) call.Enter(RequireSession(store, form.TextOrEmpty("sessionKey")));
    reply = route->second.answer(call);
    call.Save();
    change.Keep();
  }

  // The client applies a reply before it leaves for the maintenance notice, so calls are still answered in full.
  if (call.now < call.settings.maintenanceUntil && reply.is_object()) {
    reply["maintenance"] = {{"state", call.settings.maintenanceState},
                            {"serverTime", DateText(call.now)},
                            {"tmOffset", 0},
                            {"timeTo", DateText(call.settings.maintenanceUntil)}};
  }
  return reply;
}

PlayerId Game::Authenticate(std::string_view sessionKey, std::string_view version) {
  RequireVersion(settings.Current(), version);
  return RequireSession(store, sessionKey);
}

// Runs the same EnterStadium as BeginBattle but never calls Save, so its one result is whether it
// throws.
void Game::CheckEntry(PlayerId player, int stadium, EntryFee fee) {
  Call unsaved = NewCall(kNoFields);
  unsaved.Enter(player);
  EnterStadium(unsaved, stadium, fee);
}

// One change spans all players. If the second cannot pay, the exception leaves before Keep, and
// the first player's saved fee is undone too.
void Game::BeginBattle(const std::vector<std::pair<PlayerId, EntryFee>>& players, int stadium) {
  Database::Change change(store.Data());
  for (const auto& [player, fee] : players) {
    Call call = NewCall(kNoFields);
    call.Enter(player);
    EnterStadium(call, stadium, fee);
    call.Save();
  }
  change.Keep();
}

bool Game::OwesResult(PlayerId player) { return NewCall(kNoFields).Load(player).battleStadium != 0; }

Json Game::RivalCard(int stadium) {
  // Stadiums count from 1: with five of them, 0 and 6 are both refused.
  Require(stadium >= 1 && stadium <= std::ssize(economy.modes.stadiums), Error::NotFound);
  return Rivals(economy).MatchCard(stadium, dice);
}

Credentials Game::CreateAccount(const std::string& nick) {
  Database::Change change(store.Data());
  Call call = NewCall(kNoFields);
  OpenAccount(call, nick);
  call.Save();
  // The secret is issued inside the change, so a failure here takes the new account back with it.
  Credentials credentials{store.UserKey(call.id), store.IssueSecret(call.id)};
  change.Keep();
  return credentials;
}

void Game::EditPlayer(const std::string& nick, const std::function<void(Json&)>& edit) {
  Database::Change change(store.Data());
  const auto id = store.FindNick(nick);
  if (!id) throw std::runtime_error("no player is called " + nick);
  Call call = NewCall(kNoFields);
  call.Enter(*id);
  Json document = call.player.ToDocument();
  const std::size_t members = document.size();
  try {
    edit(document);
    call.player = Player::FromDocument(document);
  } catch (const Json::exception& error) {
    throw std::runtime_error(error.what());
  }
  // FromDocument ignores names it does not know, so a misspelt member would vanish without a word.
  // It does make the document one member larger, which is caught here before Save. A member that
  // the edit removes goes back to its default.
  if (document.size() > members) throw std::runtime_error("the edit adds a member that a player does not have");
  call.Save();
  change.Keep();
}

}  // namespace LocalServer
