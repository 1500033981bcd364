/*
 * Kills a server amid purchases and checks from its data folder that each receipt was granted
 * exactly once, then checks that damaged files are reported and left alone. Each round forks a
 * server, lets three buyers post from threads of their own until it is gone, and starts the next
 * one on the same folder. The buyers live through all the rounds, so their counts can be held
 * against the stored gems at the end.
 */
#include <signal.h>
#include <unistd.h>

#include <future>
#include <thread>

#include <sys/wait.h>

#include "localserver/ServerTest.h"
#include "localserver/game/Dice.h"

namespace {

// A server in a process of its own, which the destructor kills without warning.
class DoomedServer {
 public:
  explicit DoomedServer(const std::filesystem::path& dataDir) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    process = fork();
    // The child stays inside Serve, so the code below runs in the parent alone.
    if (process == 0) Serve(dataDir, ends[1]);
    // With the parent's copy closed, a child that dies before writing ends the read at once
    // instead of leaving it to block.
    close(ends[1]);
    char text[64];
    // A failed read gives -1, which becomes an empty address for the test to catch.
    url.assign(text, std::max<ssize_t>(read(ends[0], text, sizeof text), 0));
    close(ends[0]);
  }

  ~DoomedServer() {
    kill(process, SIGKILL);
    // Waits until the process is really gone, so that the next server does not share the folder
    // with it.
    waitpid(process, nullptr, 0);
  }

  std::string url;

 private:
  // An exception must not unwind into the child's copy of the test; noexcept ends the process
  // instead.
  [[noreturn]] static void Serve(const std::filesystem::path& dataDir, int urlPipe) noexcept {
    const LocalServer::Server server({.dataDir = dataDir});
    std::ignore = write(urlPipe, server.Url().data(), server.Url().size());
    sleep(60);  // in case the test dies first
    _exit(1);
  }

  pid_t process;
};

struct Buyer {
  // Posts receipts until the server is gone. Like the game, it first posts again the one whose answer it never got.
  void Buy(const std::string& url, std::atomic<int>& acknowledged) {
    client.url = url;
    for (bool repeated = true;; repeated = false, ++purchases, ++acknowledged) {
      const int code = client.Call("/Shop/purchaseProduct", Receipt(purchases)).Code();
      if (code == -1) return;
      // 1202 means that the receipt was already granted. That is fine for the first post of a
      // round, whose answer may have been lost with the last server, and an error for a new
      // receipt.
      ASSERT_TRUE(code == 0 || (repeated && code == 1202)) << code;
    }
  }

  FormClient::Fields Receipt(int number) const {
    // The nick keeps the buyers' receipts apart, as in Ada0 and Grace0.
    return FormClient::Receipt("golf_gem_1", nick + std::to_string(number));
  }

  std::string nick;
  FormClient client{""};
  // Counts the acknowledged purchases and is also the number of the next receipt.
  int purchases = 0;
};

TEST(Durability, FiftyKillsAmidPurchasesLoseNoGrantAndDoubleNone) {
  constexpr int kGemsPerPack = 80;
  const DataFolder folder;
  Buyer buyers[] = {{"Ada"}, {"Grace"}, {"Edsger"}};
  {
    LocalServer::Server server({.dataDir = folder.path});
    for (Buyer& buyer : buyers) {
      buyer.client.url = server.Url();
      buyer.client.LogIn(server.CreateAccount(buyer.nick));
    }
  }

  LocalServer::Dice dice{1};
  for (int round = 0; round < 50; ++round) {
    std::atomic<int> acknowledged = 0;
    // Declared before the server, and so destroyed after it: the kill comes first, the buyers then
    // see -1 and return, and the futures can finish waiting for them.
    std::vector<std::future<void>> running;
    const DoomedServer server(folder.path);
    ASSERT_FALSE(server.url.empty());
    for (Buyer& buyer : buyers) {
      running.push_back(std::async(std::launch::async, &Buyer::Buy, &buyer, server.url, std::ref(acknowledged)));
    }
    while (acknowledged < 6 && !HasFailure()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    std::this_thread::sleep_for(std::chrono::microseconds(dice.Between(0, 5'000)));
  }

  LocalServer::Server server({.dataDir = folder.path});
  for (Buyer& buyer : buyers) {
    buyer.client.url = server.Url();
    // Settles the one receipt still in doubt, granted or not. A buyer with 100 acknowledged
    // purchases must then hold 101 times 80, or 8080 gems.
    buyer.client.Call("/Shop/purchaseProduct", buyer.Receipt(buyer.purchases));
    EXPECT_EQ(server.ReadPlayer(buyer.nick)["gems"], (buyer.purchases + 1) * kGemsPerPack);
  }
}

TEST(Durability, ADamagedFileIsNamedAndLeftAsItIs) {
  for (const char* name : {"game.db", "settings.json"}) {
    const DataFolder folder;
    const std::string damage(4096, '?');
    std::ofstream(folder.path / name) << damage;
    try {
      const LocalServer::Server server({.dataDir = folder.path});
      ADD_FAILURE() << name << " was accepted";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
    }
    EXPECT_EQ(std::string(std::istreambuf_iterator(std::ifstream(folder.path / name).rdbuf()), {}), damage);
  }
}

}  // namespace
