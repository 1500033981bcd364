/*
 * A single thread polls the listener and the open connections, gathers each one's bytes until a
 * whole post has arrived, records it and sends back the current answer. The test's thread swaps
 * that answer and collects the recorded requests, so both are touched only under the lock.
 * Requests stay in order of arrival until they are taken, and taking them empties the list.
 */
#include "net/ScriptedServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>

#include "net/match/NetworkManager.h"

ScriptedServer::ScriptedServer() : listener(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  // The port is left at zero, so the system picks a free one, and getsockname writes it back into
  // the address for the URL below.
  if (bind(listener, generic, size) || listen(listener, SOMAXCONN) || getsockname(listener, generic, &size)) {
    throw std::runtime_error("cannot listen on loopback");
  }
  NetworkManager::_addrGameServer = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
  Answer("{}");
  thread = std::thread(&ScriptedServer::Serve, this);
}

ScriptedServer::~ScriptedServer() {
  // Shutting the listener down raises POLLHUP in Serve and ends its loop. The descriptor is closed
  // only after the join, since the thread still polls it until then.
  shutdown(listener, SHUT_RDWR);
  thread.join();
  close(listener);
}

void ScriptedServer::Answer(const std::string& body, int status) {
  AnswerRaw(fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body), Then::KeepOpen);
}

void ScriptedServer::AnswerRaw(std::string bytes, Then then) {
  const std::lock_guard guard(lock);
  answer = std::move(bytes);
  afterAnswer = then;
}

std::vector<ScriptedServer::Request> ScriptedServer::TakeRequests() {
  const std::lock_guard guard(lock);
  return std::exchange(requests, {});
}

void ScriptedServer::Serve() {
  std::map<int, std::string> connections;
  for (;;) {
    std::vector<pollfd> watched = {{listener, POLLIN}};
    for (const auto& [connection, received] : connections) watched.push_back({connection, POLLIN});
    poll(watched.data(), watched.size(), -1);
    if (watched[0].revents & POLLHUP) break;
    for (const pollfd& entry : watched) {
      if (!entry.revents) continue;
      if (entry.fd == listener) {
        if (const int connection = accept(listener, nullptr, nullptr); connection >= 0) connections[connection];
      } else if (!Respond(entry.fd, connections[entry.fd])) {
        close(entry.fd);
        connections.erase(entry.fd);
      }
    }
  }
  for (const auto& [connection, received] : connections) close(connection);
}

bool ScriptedServer::Respond(int connection, std::string& received) {
  char buffer[4096];
  const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
  if (count <= 0) return false;
  received.append(buffer, count);
  if (!received.starts_with('P')) return false;  // not a post: a TLS greeting, say

  constexpr std::string_view kLength = "Content-Length: ", kEndOfHead = "\r\n\r\n";
  const std::size_t headSize = received.find(kEndOfHead);
  if (headSize == std::string::npos) return true;
  const std::string body = received.substr(headSize + kEndOfHead.size());
  if (body.size() < std::stoul(received.substr(received.find(kLength) + kLength.size()))) return true;

  std::unique_lock guard(lock);
  // The buffer is emptied here so that the next post on a kept connection starts afresh.
  requests.push_back({std::exchange(received, {}).substr(0, headSize), body});
  // A copy is taken, so that a slow send does not hold the lock against the test.
  const auto [bytes, then] = std::pair(answer, afterAnswer);
  guard.unlock();
  send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  return then == Then::KeepOpen;
}
