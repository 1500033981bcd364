#pragma once
// A web server on loopback that sends whatever bytes a test gives it, and remembers what it was asked. While it
// exists it is the client's game server.

#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ScriptedServer {
 public:
  enum class Then { KeepOpen, HangUp };
  struct Request {
    std::string head, body;
  };

  ScriptedServer();
  ~ScriptedServer();

  // For every request from now on.
  void Answer(const std::string& body, int status = 200);
  void AnswerRaw(std::string bytes, Then then);

  std::vector<Request> TakeRequests();

 private:
  void Serve();
  bool Respond(int connection, std::string& received);  // false to close it

  int listener;
  std::mutex lock;
  std::string answer;
  Then afterAnswer = Then::KeepOpen;
  std::vector<Request> requests;
  std::thread thread;
};
