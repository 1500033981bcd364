// How many calls the stand-in answers in a second, and whether that depends on how many accounts it stores.
// Eight clients each log in to account after account, and read, buy and play there; half of the calls write.
#include <unistd.h>

#include <atomic>
#include <future>

#include <fmt/format.h>

#include "bench/Bench.h"
#include "harness/FormClient.h"
#include "localserver/game/Rankings.h"
#include "localserver/game/calls/Calls.h"

namespace {

using namespace LocalServer;
using namespace std::chrono_literals;

constexpr int kClients = 8;
constexpr auto kTurn = 200ms;
constexpr int kTurns = 10;

// Accounts that have each won a match this season, written in one transaction.
std::vector<Credentials> StoreAccounts(const Options& options, int count) {
  const Economy economy = Economy::Load(options.assetsDir / "Economy");
  const Settings settings;
  const Form form;
  Store store(options.dataDir / "game.db");
  RecentPlayers recent;
  Dice dice{count};
  std::vector<Credentials> accounts;
  Database::Change change(store.Data());
  for (int i = 0; i < count; ++i) {
    Call call{economy, settings, store, recent, dice, form, std::chrono::system_clock::to_time_t(options.clock())};
    OpenAccount(call, fmt::format("Golfer{}", i));
    const Board league = LeagueBoard(call);
    call.player.tutorialStep = kLastTutorialStep;
    call.player.today.greeted = true;  // or only the large server would spend its time on first visits of the day
    call.player.league.league = league.league;
    call.player.league.prize = dice.Between(1, 5000);
    store.SaveScore({league.kind, league.season, league.league, call.player.country},
                    {call.id, call.player.league.prize});
    call.Save();
    accounts.push_back({store.UserKey(call.id), store.IssueSecret(call.id)});
  }
  change.Keep();
  if (!store.Data().Commit()) throw std::runtime_error("the accounts were not stored");
  return accounts;
}

// Returns the number of calls made.
int Visit(FormClient& client, const Credentials& account, const std::string& transaction) {
  const std::pair<const char*, FormClient::Fields> calls[] = {
      {"/account/info", {}},
      {"/character/list", {}},
      {"/shop/getBoxInfo", {}},
      {"/Mission/getDailyMission", {}},
      {"/tour/getList", {}},
      {"/Shop/purchaseProduct", FormClient::Receipt("golf_gem_1", transaction)},
      {"/Shop/gold", {{"itemId", 1}}},
      {"/kestrowfield/battleBegin", {{"chapter", 1}}},
      {"/kestrowfield/battleEnd", {{"win", 1}, {"firstHoleInOne", 1}, {"coinCount", 3}, {"holeInOneCount", 4}}}};
  client.LogIn(account);
  for (const auto& [path, fields] : calls) {
    if (client.Call(path, fields).Code() != 0) throw std::runtime_error(fmt::format("{} failed", path));
  }
  return 1 + std::size(calls);
}

class LoadedServer {
 public:
  explicit LoadedServer(int accountCount) {
    // Beside the program, since the temporary folder may be in memory, where a write to disk costs nothing.
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    folder = programs / fmt::format("bench-server-{}-{}", getpid(), accountCount);
    std::filesystem::create_directories(folder);
    const Options options{.dataDir = folder, .assetsDir = programs / "assets"};
    accounts = StoreAccounts(options, accountCount);
    server.emplace(options);
  }

  ~LoadedServer() {
    server.reset();
    std::filesystem::remove_all(folder);
  }

  void TakeTurn(int turn) {
    const auto end = std::chrono::steady_clock::now() + kTurn;
    const auto play = [&](int number) {
      FormClient client(server->Url());
      Dice dice{turn, number};
      for (int visit = 0; std::chrono::steady_clock::now() < end; ++visit) {
        // No two clients share an account, because a login ends the session before it.
        const int account = dice.Between(0, accounts.size() / kClients - 1) * kClients + number;
        calls += Visit(client, accounts[account], fmt::format("{}-{}-{}", turn, number, visit));
      }
    };
    milliseconds += Bench::Milliseconds([&] {
      std::vector<std::future<void>> clients;
      for (int number = 0; number < kClients; ++number) clients.push_back(std::async(std::launch::async, play, number));
      for (auto& client : clients) client.get();
    });
  }

  double CallsPerSecond() const { return calls * 1000.0 / milliseconds; }

 private:
  std::filesystem::path folder;
  std::vector<Credentials> accounts;
  std::optional<Server> server;
  std::atomic<int> calls = 0;
  double milliseconds = 0;
};

}  // namespace

// The two take turns, so that whatever else the machine is doing slows both alike.
BENCH(server, "server_calls_per_s", "server_calls_per_s_100_accounts") {
  LoadedServer large(10'000), small(100);
  for (int turn = 0; turn < kTurns; ++turn) {
    large.TakeTurn(turn);
    small.TakeTurn(turn);
  }
  Bench::Report("server_calls_per_s", large.CallsPerSecond(), "calls/s");
  Bench::Report("server_calls_per_s_100_accounts", small.CallsPerSecond(), "calls/s");
}
