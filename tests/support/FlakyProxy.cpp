/*
 * Accepts clients on a loopback port, opens a server connection for each, and passes bytes both
 * ways through queues that can delay, hold or cut them. One thread does all of this and alone
 * touches the links, so these need no lock. Tests steer it through the public atomics, which the
 * loop reads again on every turn. Cut leaves a request for that thread and blocks until it has
 * been carried out.
 */
#include "support/FlakyProxy.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <deque>
#include <list>
#include <random>
#include <vector>

namespace {

using Stopwatch = std::chrono::steady_clock;

sockaddr_in Loopback(int port) { return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}}; }

struct Link {
  struct Chunk {
    Stopwatch::time_point due;
    std::string bytes;  // none at the stream's end
  };

  // A reset and an orderly close reach the client as different reasons.
  void Close(bool reset) const {
    // Lingering for zero seconds makes close() drop unsent data and send a reset; with lingering
    // off, close() ends the stream in the normal way.
    const linger now{reset, 0};
    for (const int end : ends) {
      setsockopt(end, SOL_SOCKET, SO_LINGER, &now, sizeof now);
      close(end);
    }
  }

  // Index 0 is the client and 1 the server; from[side] holds what that end sent and the other has
  // yet to get.
  int ends[2];
  std::deque<Chunk> from[2];
};

}  // namespace

FlakyProxy::FlakyProxy(const std::string& serverUrl) : listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
  // Port 0 lets the system pick a free one, which getsockname then writes into the address.
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener, generic, size) || listen(listener, 16) || getsockname(listener, generic, &size)) {
    throw std::runtime_error("the proxy cannot listen");
  }
  port = ntohs(address.sin_port);
  thread = std::jthread(std::bind_front(&FlakyProxy::Run, this), std::stoi(serverUrl.substr(serverUrl.rfind(':') + 1)));
}

FlakyProxy::~FlakyProxy() {
  // Assigning an empty jthread asks Run to stop and joins it, so the listener is not closed while
  // it is still being polled.
  thread = {};
  close(listener);
}

std::string FlakyProxy::Url() const { return "http://127.0.0.1:" + std::to_string(port); }

void FlakyProxy::Cut(Ending how) {
  // The manner is stored before the request, since Run reads it once it has seen the request.
  cutHow = how;
  cutWanted = true;
  cutWanted.wait(true);
}

void FlakyProxy::Run(std::stop_token stop, int serverPort) {
  std::mt19937 random(7);
  std::list<Link> links;

  // False once the link is over.
  const auto carry = [&](Link& link, int side) {
    char buffer[4096];
    std::deque<Link::Chunk>& queue = link.from[side];
    // An orderly end and a failed read both queue an empty chunk, so the end waits its turn behind
    // data that is still delayed. Only the front of the queue is checked, which keeps bytes in
    // order whatever delays were drawn.
    if (const ssize_t size = recv(link.ends[side], buffer, sizeof buffer, MSG_DONTWAIT); size >= 0 || errno != EAGAIN) {
      queue.push_back({Stopwatch::now() + std::chrono::milliseconds(random() % (mostDelayMs + 1)),
                       std::string(buffer, std::max<ssize_t>(size, 0))});
    }
    if (side == 1 && holdingReplies) return true;
    for (; !queue.empty() && queue.front().due <= Stopwatch::now(); queue.pop_front()) {
      const std::string& bytes = queue.front().bytes;
      const int mean = meanBytesBetweenCuts;
      // With a mean of 1000, a chunk of 400 bytes is cut when the draw is below 400, which is four
      // times in ten. The bytes before the cut still go out.
      const std::size_t passed = mean > 0 ? std::min<std::size_t>(random() % mean, bytes.size()) : bytes.size();
      send(link.ends[1 - side], bytes.data(), passed, MSG_NOSIGNAL);
      cuts += passed < bytes.size();
      if (bytes.empty() || passed < bytes.size()) return false;
    }
    return true;
  };

  while (!stop.stop_requested()) {
    // A wanted cut gets through even in silence, or Cut would block until the line was cleared.
    if (silent && !cutWanted) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    std::vector<pollfd> watched = {{listener, POLLIN}};
    for (const Link& link : links) watched.insert(watched.end(), {{link.ends[0], POLLIN}, {link.ends[1], POLLIN}});
    // The wait is kept to a millisecond because a chunk falling due, a cut or a stop wakes no
    // socket.
    poll(watched.data(), watched.size(), 1);

    if (const int client = accept(listener, nullptr, nullptr); client >= 0) {
      const Link link{{client, socket(AF_INET, SOCK_STREAM, 0)}};
      const sockaddr_in server = Loopback(serverPort);
      const int on = 1;
      for (const int end : link.ends) setsockopt(end, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      if (refusing || connect(link.ends[1], reinterpret_cast<const sockaddr*>(&server), sizeof server)) {
        link.Close(true);
      } else {
        links.push_back(link);
      }
    }
    // Read once for the whole turn: a request that arrives halfway through the list stays set for
    // the next turn, instead of being cleared with some links uncut.
    const bool cutAll = cutWanted;
    links.remove_if([&](Link& link) {
      if (!cutAll && carry(link, 0) && carry(link, 1)) return false;
      const Ending how = cutAll ? cutHow.load() : Ending::Either;
      link.Close(how == Ending::Either ? random() % 2 : how == Ending::Reset);
      return true;
    });
    if (cutAll) {
      cutWanted = false;
      cutWanted.notify_all();
    }
  }
  for (const Link& link : links) link.Close(true);
}
