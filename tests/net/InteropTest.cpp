// Both ends of our Socket.IO against the reference implementation, in tests/interop.
#include <fmt/format.h>
#include <unistd.h>

#include "harness/ArenaPlayer.h"
#include "localserver/ServerTest.h"

namespace {

using namespace std::chrono_literals;

// Resolved from the running binary and not from the working directory, so the tests can be started
// from anywhere. The binary has to sit two directories below the one that holds tests/interop.
const std::filesystem::path kScripts =
    std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../../tests/interop";

class ReferenceArena {
 public:
  explicit ReferenceArena(const std::string& arguments = "") {
    const auto portFile = folder.path / "port";
    // The script's output, its port number, goes to a file, while the pipe opened here is its
    // input. The "e" closes our end in programs started later, which could otherwise hold the pipe
    // open.
    input = popen(
        fmt::format("node '{}' {} > '{}'", (kScripts / "arena.js").string(), arguments, portFile.string()).c_str(),
        "we");
    // The file may still be missing or empty, so each try opens it anew, for 30 seconds at least.
    // Until a number can be read, port stays 0.
    for (int i = 0; i < 3000 && !(std::ifstream(portFile) >> port); ++i) std::this_thread::sleep_for(10ms);
    if (port == 0) throw std::runtime_error("arena.js did not start; ./test.sh installs what it needs");
  }
  // Closes the script's input and then waits for it to exit, so arena.js must end when its input
  // does, or the test hangs here.
  ~ReferenceArena() { pclose(input); }

  int port = 0;

 private:
  DataFolder folder;
  FILE* input;
};

// Gives the condition 20,000 frames of 1 ms. The assertion leaves only this helper, so after a
// timeout the calling test still goes on.
void Await(ArenaPlayer& player, const std::function<bool()>& condition) {
  for (int i = 0; i < 20'000 && !condition(); ++i) {
    std::this_thread::sleep_for(1ms);
    player.Update(0.001f);
  }
  ASSERT_TRUE(condition());
}

TEST(Interop, OurClientPlaysOnTheReferenceServer) {
  const ReferenceArena arena;
  ArenaPlayer player(fmt::format("ws://127.0.0.1:{}", arena.port));
  player.nick = "Zoë 골퍼";
  player.http.sessionKey = "key";
  // The two-second sleep below spans 100 such intervals, enough for the re-sends to run up to
  // their limit.
  player.relay.resendInterval = 20ms;
  player.Seek();
  player.Settle();
  EXPECT_EQ(player.battle["opponentData"].Text("nick"), player.nick);

  player.SendData(PROTOCOL::PROTOCOL_TIMEOUT, R"({"timeout":"True"})", true);
  std::this_thread::sleep_for(2s);  // many rounds of re-sending, and several of the server's pings
  player.NextHole(1);
  player.NextHole(2);  // the server drops the transport
  Await(player, [&] { return player.events.size() == 2; });
  EXPECT_EQ(player.events.at(0).payload.Text("heard"),
            "{'id':'me','seq':1,'type':4,'data':{'timeout':'True'},'immediately':1,'return':1}");
  // The first sending and every re-send reached the server, yet they made a single event.
  EXPECT_EQ(player.events.at(0).payload.Int("count"), 1 + PacketRelay::kMostResends);
  EXPECT_EQ(player.events.at(1).payload.Text("heard"),
            "{'version':'" TANDREL_VERSION "','sessionKey':'key','reconnect':true}");

  player.NextHole(3);  // and now sends the player away
  Await(player, [&] { return player.linkLost; });
}

TEST(Interop, OurClientTrustsOnlyAValidCertificateForTheHost) {
  const DataFolder folder;
  const std::string key = folder.path / "key.pem", certificate = folder.path / "certificate.pem";
  ASSERT_EQ(
      std::system(fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
                              "-subj /CN=localhost -addext subjectAltName=DNS:localhost -keyout {} -out {} 2>/dev/null",
                              key, certificate)
                      .c_str()),
      0);
  const ReferenceArena arena(key + ' ' + certificate);
  const auto isWelcomed = [&](const char* host) {
    ArenaPlayer player(fmt::format("https://{}:{}", host, arena.port));
    player.Seek();
    player.Settle();
    return player.welcomes == 1;
  };
  EXPECT_FALSE(isWelcomed("localhost"));
  // OpenSSL takes its trusted roots from this variable. The first attempt has to come before it is
  // set, and the last one fails because the certificate names only localhost.
  setenv("SSL_CERT_FILE", certificate.c_str(), 1);
  EXPECT_TRUE(isWelcomed("localhost"));
  EXPECT_FALSE(isWelcomed("127.0.0.1"));
}

TEST(Interop, ReferenceClientsPlayOnOurArena) {
  const DataFolder folder;
  LocalServer::Server server({.dataDir = folder.path});
  const ArenaPlayer host(server, "Bea"), guest(server, "Cal");
  const std::string command = fmt::format("node '{}' {} {} {} {}", (kScripts / "players.js").string(), server.Url(),
                                          TANDREL_VERSION, host.http.sessionKey, guest.http.sessionKey);
  EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
