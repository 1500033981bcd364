/*
 * Drives the client's game calls against local servers and checks result codes, posted bytes,
 * cached data and signals. A call goes out through Await, or with a callback while the test steps
 * the loop, and the server's record then shows what was really sent. The plain server answers from
 * its own thread with whatever was last scripted, so a test sets the answer before it makes the
 * call. Static state outlives a test: the server's constructor points the client at itself, and
 * the fixture puts back the timeout and the service state.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>

#include "data/Account.h"
#include "data/Championship.h"
#include "data/Items.h"
#include "data/Reward.h"
#include "engine/assets/Assets.h"
#include "net/Await.h"
#include "net/ScriptedServer.h"
#include "net/api/Account.h"
#include "net/api/Championship.h"
#include "net/api/Chapter.h"
#include "net/api/GiftBox.h"
#include "net/api/Items.h"
#include "net/api/Preload.h"
#include "net/api/Shop.h"
#include "net/api/Spin.h"
#include "net/match/NetworkManager.h"
#include "services/Settings.h"

namespace OV::Http {
namespace {

using Then = ScriptedServer::Then;

// A game server behind TLS, with a certificate of its own making. It counts the posts that reach it.
class SecureServer {
 public:
  // Makes a fresh self-signed certificate for localhost, in files named after the process so that
  // parallel runs do not share them. The thread starts last, once all that it uses is ready.
  explicit SecureServer(const std::string& reply) : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    const std::string prefix =
        (std::filesystem::temp_directory_path() / fmt::format("tandrel-tls-{}", getpid())).string();
    certificate = prefix + "-certificate.pem";
    key = prefix + "-key.pem";
    const std::string make = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=localhost "
        "-addext subjectAltName=DNS:localhost -keyout {} -out {} 2>/dev/null",
        key, certificate);
    if (std::system(make.c_str()) != 0) throw std::runtime_error("openssl cannot make a certificate");
    SSL_CTX_use_certificate_file(context, certificate.c_str(), SSL_FILETYPE_PEM);
    SSL_CTX_use_PrivateKey_file(context, key.c_str(), SSL_FILETYPE_PEM);

    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) || listen(listener, SOMAXCONN) || getsockname(listener, generic, &size)) {
      throw std::runtime_error("cannot listen on loopback");
    }
    port = ntohs(address.sin_port);
    signal(SIGPIPE, SIG_IGN);  // a client that walks away must not end the test
    answer = fmt::format("HTTP/1.1 200 X\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", reply.size(), reply);
    thread = std::thread(&SecureServer::Serve, this);
  }
  // Shutting the listener down makes accept fail, which ends Serve. The join comes before the
  // context is freed, since the thread makes its sessions from it.
  ~SecureServer() {
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
    SSL_CTX_free(context);
    std::filesystem::remove(certificate);
    std::filesystem::remove(key);
  }

  std::string Url(const std::string& host) const { return fmt::format("https://{}:{}", host, port); }

  std::string certificate, key;
  std::atomic<int> posts = 0;

 private:
  void Serve() {
    for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0; close(connection)) {
      // Connections are served one after another, so without this limit of five seconds on a read
      // a client that connects and stays silent would hold up the next one, and the join, for
      // good.
      const timeval patience{.tv_sec = 5};
      setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
      SSL* tls = SSL_new(context);
      SSL_set_fd(tls, connection);
      std::string received;
      if (SSL_accept(tls) == 1) {
        char buffer[4096];
        for (int count; !IsWhole(received) && (count = SSL_read(tls, buffer, sizeof buffer)) > 0;) {
          received.append(buffer, count);
        }
      }
      if (received.starts_with("POST ")) {
        ++posts;
        SSL_write(tls, answer.data(), static_cast<int>(answer.size()));
        SSL_shutdown(tls);
      }
      SSL_free(tls);
    }
  }

  // Needs both the blank line and a length. With the blank line at 100 and a length of 20, the
  // post is whole from 100 + 4 + 20 = 124 bytes on.
  static bool IsWhole(const std::string& request) {
    constexpr std::string_view kLength = "Content-Length: ", kEndOfHead = "\r\n\r\n";
    const std::size_t head = request.find(kEndOfHead), length = request.find(kLength);
    return head != std::string::npos && length != std::string::npos &&
           request.size() >= head + kEndOfHead.size() + std::stoul(request.substr(length + kLength.size()));
  }

  SSL_CTX* context = SSL_CTX_new(TLS_server_method());
  int listener, port = 0;
  std::string answer;
  std::thread thread;
};

class Transport : public testing::Test {
 protected:
  // The loop is reset while the server is still there, since members are destroyed only after this
  // body has run.
  ~Transport() override {
    Loop::Reset();
    HttpRequest::timeout = timeout;
    HttpRequest::_serviceState = HttpRequest::kServiceOpen;
  }

  ScriptedServer server;
  const std::chrono::milliseconds timeout = HttpRequest::timeout;
};

// An error status whose body is a positive whole number gives that number as the code; the other
// cases give 100. 4294967338 is 2^32 + 42, which would pass for 42 if it were cut to 32 bits. A
// status of 200 fails too when its body is null, empty or broken JSON, or a string of 9 MiB.
TEST_F(Transport, TurnsEveryKindOfFailureIntoACode) {
  const struct {
    int status;
    std::string body;
    int code;
  } cases[] = {{500, " 42\r\n", 42},
               {400, "+1101", 1101},
               {404, "<html>", 100},
               {500, "", 100},
               {500, "0", 100},
               {500, "-7", 100},
               {500, "4294967338", 100},
               {500, "4.5", 100},
               {500, "{}", 100},
               {200, "null", 100},
               {200, "", 100},
               {200, "{\"a\":", 100},
               {200, '"' + std::string(9 << 20, 'x') + '"', 100}};
  Data::Account::coin = 7;
  for (const auto& [status, body, code] : cases) {
    server.Answer(body, status);
    const Outcome outcome = Await(Account::GetInfo);
    EXPECT_EQ(outcome.code, code) << body.substr(0, 20);
    EXPECT_EQ(outcome.text, "");
  }
  EXPECT_EQ(Data::Account::coin, 7u);

  // Two of the four promised bytes arrive. Read as they stand they would make code 11, so a reply
  // cut short must not be parsed.
  server.AnswerRaw("HTTP/1.1 400 X\r\nContent-Length: 4\r\n\r\n11", Then::HangUp);
  EXPECT_EQ(Await(Account::GetInfo).code, 100) << "cut short";
  // With nothing sent and the connection kept open, only the timeout can end the request, so it is
  // cut to 50 ms for this one call.
  server.AnswerRaw("", Then::KeepOpen);
  HttpRequest::timeout = std::chrono::milliseconds(50);
  EXPECT_EQ(Await(Account::GetInfo).code, 100) << "silent";
  HttpRequest::timeout = timeout;

  const std::string plainPortAsSecure = "https" + NetworkManager::_addrGameServer.substr(4);
  // The # turns the path that a call appends into a fragment, so the last address names a plain
  // file under the asset root, which must not be taken for a reply.
  for (const std::string& address : {plainPortAsSecure, std::string("http://127.0.0.1:1"), std::string(),
                                     "file://" + Assets::Root().string() + "/Economy/shop.json#"}) {
    NetworkManager::_addrGameServer = address;
    EXPECT_EQ(Await(Account::CheckVersion).code, 100) << address;
  }
}

// The form holds the session key, so it leaves only for a server that proves its name.
TEST_F(Transport, PostsOverTlsOnlyToTheServerThatItsCertificateNames) {
  const SecureServer secure(R"({"level":4})");
  NetworkManager::_addrGameServer = secure.Url("localhost");
  EXPECT_EQ(Await(Account::GetInfo).code, 100) << "signed by nobody it trusts";
  EXPECT_EQ(secure.posts, 0);

  setenv("SSL_CERT_FILE", secure.certificate.c_str(), 1);
  EXPECT_EQ(Await(Account::GetInfo).code, 0);
  EXPECT_EQ(std::pair(secure.posts.load(), Data::Account::level), std::pair(1, 4));
  NetworkManager::_addrGameServer = secure.Url("127.0.0.1");
  EXPECT_EQ(Await(Account::GetInfo).code, 100) << "another name";
  EXPECT_EQ(secure.posts, 1);
  unsetenv("SSL_CERT_FILE");
}

TEST_F(Transport, NeverPostsAPurchaseTwice) {
  ASSERT_EQ(Await(Shop::GetShopInfo).code, 0);  // leaves a connection open
  server.TakeRequests();
  // A kept connection that dies without a reply is the case in which an HTTP client may send its
  // request again on a new one. For a purchase that could charge twice, so the server must have
  // seen one post.
  server.AnswerRaw("", Then::HangUp);
  EXPECT_EQ(Await(Shop::Gold, 1).code, 100);
  EXPECT_EQ(server.TakeRequests().size(), 1u);
}

TEST_F(Transport, PostsTheOwnFieldsInOrderAndThenTheCommonOnes) {
  Settings::SetString("LOCAL_CODE", "EN");
  NetworkManager::StoreCredentials("U", "S");
  NetworkManager::_sessionKey = "K";
  const std::string prefix = "/vuhqelnatropwigmsa", common = "version=" TANDREL_VERSION "&language=EN&platform=ANDROID";
  const std::string session = "&" + common + "&sessionKey=K";
  // The outcome goes unused: passing it makes the call finish before the body takes the request.
  // The list is emptied each time, so at(0) is the request of this call, and it throws if none
  // came.
  const auto expect = [this](const Outcome&, const std::string& path, const std::string& body) {
    const ScriptedServer::Request request = server.TakeRequests().at(0);
    EXPECT_TRUE(request.head.starts_with("POST " + path + " ")) << request.head;
    EXPECT_NE(request.head.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
    EXPECT_EQ(request.body, body);
  };
  expect(Await(Account::CheckVersion), "/checkVersion", common);
  expect(Await(Account::TermsAgree), prefix + "/account/termsagree", "userKey=U&secretKey=S");
  expect(Await(Account::Login), prefix + "/account/login", "userKey=U&secretKey=S&" + common);
  // The value is percent-encoded byte by byte: é is C3 A9 in UTF-8, the space is %20 rather than a
  // plus, and a real plus is %2B.
  expect(Await(Account::ChangeNick, "a&b=é +"), prefix + "/account/changeNick",
         "newNick=a%26b%3D%C3%A9%20%2B" + session);
  expect(Await(Account::Tuto_log, "e", -1, 0.1f, 2.f, "ok"), prefix + "/account/tuto_log",
         "event=e&number=-1&angle=0.1&power=2&accuracy=ok" + session);
  expect(Await(Spin::GetGemReward, true), prefix + "/spin/getGemReward", "twiceReward=True" + session);
  expect(Await(Championship::BeginGame, true), prefix + "/championship/beginGame", "useFreeTicket=1" + session);
  expect(Await(Shop::BuyDailySpecial, 1, 4, 9), prefix + "/Shop/buyDirectPurchaseItem",
         "index=1&type=4&value=9" + session);
  expect(Await(GiftBox::GetGift, 5), prefix + "/giftbox/getGift", "seq=5" + session);
  expect(Await(Chapter::BattleEnd, 1, 2, 3, 4), prefix + "/kestrowfield/battleEnd",
         "win=1&firstHoleInOne=2&coinCount=3&holeInOneCount=4" + session);
}

// The login gives the session that the rest need, and the account the clock and level that the lists are read
// against, so the boot asks for these in this order.
TEST_F(Transport, TheBootAsksForEveryListInItsOrder) {
  const std::vector<std::string> paths = {
      "/account/login",
      "/account/info",
      "/character/list",
      "/golfclub/list",
      "/golfball/list",
      "/Shop/list",
      "/shop/getBoxInfo",
      "/Mission/getDailyMission",
      "/adreward/getInfo",
      "/ranking/getLeague1stRewardInfo",
      "/ranking/getMyLastResultInfo",
      "/giftbox/getList",
      "/notice/getMailBox",
      "/tour/getList",
      "/kestrowfield/chapters",
      "/battlepass/getInfo",
      "/championship/getInfo",
      "/championship/getMyLastResultInfo",
      "/luckyshot/getInfo",
  };
  std::vector<std::string> asked;
  for (const RequestStarter call : PreloadCalls()) {
    Await(call);
    // Taking every request, not just the first, makes an extra or repeated post show up in the
    // comparison.
    for (const ScriptedServer::Request& request : server.TakeRequests()) {
      const std::size_t start = request.head.find(' ') + 1;
      asked.push_back(request.head.substr(start, request.head.find(' ', start) - start));
    }
  }
  std::vector<std::string> expected;
  for (const std::string& path : paths) expected.push_back(NetworkManager::PROTOCOL_PREFIX + path);
  EXPECT_EQ(asked, expected);
}

TEST_F(Transport, TellsTheLobbyThenFillsTheCachesThenCallsBack) {
  const Object hub;
  std::string story;
  HttpRequest::requestSent.Connect(&hub, [&] { story += "sent "; });
  HttpRequest::requestEnded.Connect(&hub, [&] { story += "ended "; });
  HttpRequest::maintenanceSeen.Connect(&hub, [&] { story += "closed "; });
  server.Answer(R"({"level":8, "maintenance":{"state":2}})");
  Account::GetInfo(
      [&](int code, const std::string&) { story += fmt::format("code {} level {}", code, Data::Account::level); });
  // The call itself tells that it was sent; the rest waits for the loop. The callback reads level
  // 8, so the cache must be filled before it runs.
  EXPECT_EQ(story, "sent ");
  StepUntilIdle();
  EXPECT_EQ(story, "sent ended closed code 0 level 8");

  server.Answer(R"({"level":9})");
  Account::GetInfo(nullptr);
  StepUntilIdle();
  EXPECT_EQ(Data::Account::level, 9);
  EXPECT_EQ(HttpRequest::_serviceState, 2) << "until a reply says otherwise";
  server.Answer(R"({"maintenance":{"state":1}})");
  Await(Account::GetInfo);
  EXPECT_EQ(HttpRequest::_serviceState, 1);
  server.Answer(R"({"maintenance":{}})");
  Await(Account::GetInfo);
  EXPECT_EQ(HttpRequest::_serviceState, 0) << "a state left out is no open service";
}

TEST_F(Transport, ARequestHoldsUpNoFrameAndEndsSilentlyWithItsScene) {
  server.AnswerRaw("", Then::KeepOpen);
  Account::GetInfo([](int, const std::string&) { ADD_FAILURE(); });
  const auto start = std::chrono::steady_clock::now();
  // The answer is empty and the connection stays open, so the request is pending throughout. The
  // bound allows 2 ms a frame, which a step that waited for the network would exceed.
  for (int frame = 0; frame < 100; ++frame) Loop::Step(0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200)) << "for 100 frames";
  EXPECT_TRUE(HttpRequest::IsBusy());
  HttpRequest::Instance()->node->Destroy();
  Loop::Run(0.1f);
  EXPECT_FALSE(HttpRequest::IsBusy());
}

TEST_F(Transport, AReplyWithoutItsKeysCostsNoAccount) {
  NetworkManager::StoreCredentials("U", "S");
  NetworkManager::_sessionKey = "K";
  Settings::SetInt("MuteMusic", 1);
  // The keys are missing, partly missing, empty or of the wrong type. The setting stands in for
  // what belongs to the old account, since a successful change of account removes it below.
  for (const char* body : {"{}", R"({"userKey":"u"})", R"({"userKey":"", "secretKey":"s", "sessionKey":""})",
                           R"({"userKey":"u", "secretKey":null, "sessionKey":[1]})"}) {
    server.Answer(body);
    for (const Outcome& outcome :
         {Await(Account::Create, "n"), Await(Account::GetFacebookId, "t"), Await(Account::CreateWithFacebookId, "t"),
          Await(Account::GetAppleId, "t", "n"), Await(Account::CreateWithAppleId, "t", "n"),
          Await(Account::GetGoogleId, "t"), Await(Account::CreateWithGoogleId, "t"), Await(Account::Login)}) {
      EXPECT_EQ(outcome.code, 100) << body;
    }
  }
  EXPECT_EQ(NetworkManager::_userKey() + NetworkManager::_secretKey() + NetworkManager::_sessionKey, "USK");
  EXPECT_TRUE(Settings::Has("MuteMusic"));

  server.Answer(R"({"userKey":"u", "secretKey":"s"})");
  EXPECT_EQ(Await(Account::GetGoogleId, "t").code, 0);
  EXPECT_EQ(NetworkManager::_userKey() + NetworkManager::_secretKey(), "us");
  EXPECT_FALSE(Settings::Has("MuteMusic"));
}

TEST_F(Transport, ALoginForgetsTheLastAccountsChampionshipResult) {
  server.Answer(R"({"championshipReward":{"rank":3, "reward":[{"TYPE":1}]}})");
  Await(Account::GetInfo);
  EXPECT_FALSE(Data::Championship::MyLastResultInfo::rewardAcquired);
  // One answer serves both calls. The second reads a reply that says false but names no reward,
  // and the flag must still end up true, with the earlier reward gone from the list.
  server.Answer(R"({"sessionKey":"K", "rewardAcquired":false})");
  Await(Account::Login);
  Await(Championship::GetMyLastResultInfo);
  EXPECT_TRUE(Data::Championship::MyLastResultInfo::rewardAcquired);
  EXPECT_TRUE(Data::Championship::MyLastResultInfo::rewardList.empty());
}

TEST_F(Transport, ChoosingTheEquippedItemAgainLeavesItEquipped) {
  Data::GolfBallList::SetData(Reply::Parse("[[1], [2]]"));
  // The old and the new item are the same, so clearing the old mark after setting the new one
  // would leave nothing equipped.
  server.Answer(R"({"prevItemId":2, "itemId":2})");
  Await(GolfBall::setItem, 2);
  EXPECT_TRUE(Data::GolfBallList::Get(2)->equiped);
}

TEST(NetworkManagerTest, KeepsOneCopyWhichRunsWhatOtherThreadsQueue) {
  const Handle<NetworkManager> first = Node::Create("Network")->Add<NetworkManager>();
  const Handle<NetworkManager> second = Node::Create("Network")->Add<NetworkManager>();
  std::string story;
  // The join ends the other thread before the loop steps, so the order is fixed. What a job queues
  // goes behind those already waiting and still runs in the same step: a, then b, then c. An empty
  // job is passed over.
  std::thread([&story, manager = first.Get()] {
    manager->AddMainThreadStuff([&story, manager] {
      story += 'a';
      manager->AddMainThreadStuff([&story] { story += 'c'; });
    });
    manager->AddMainThreadStuff(nullptr);
    manager->AddMainThreadStuff([&story] { story += 'b'; });
  }).join();
  EXPECT_EQ(story, "");
  Loop::Step(0);
  EXPECT_EQ(story, "abc");
  EXPECT_FALSE(second);
  EXPECT_EQ(NetworkManager::Instance().Get(), first.Get());
  Loop::Reset();
}

}  // namespace
}  // namespace OV::Http
