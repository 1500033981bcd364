// A stand-in server in a folder of its own, on a clock that the test moves, with "Ada" logged in.
#pragma once

#include <atomic>
#include <fstream>

#include <gtest/gtest.h>

#include "harness/FormClient.h"
#include "localserver/game/Calendar.h"

using Json = nlohmann::json;

struct DataFolder {
  DataFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tandrel-server-XXXXXX";
    // mkdtemp writes a unique suffix over the six X's in place, so it needs the string's own
    // writable buffer.
    path = mkdtemp(name.data());
  }
  ~DataFolder() { std::filesystem::remove_all(path); }

  std::filesystem::path path;
};

class ServerTest : public testing::Test {
 protected:
  ServerTest() { client.LogIn(keys); }

  Json Player() { return server.ReadPlayer("Ada"); }
  // A merge patch keeps the members it does not name, but replaces a whole array: to give one
  // golfer is to drop the others.
  void Set(const Json& members) {
    server.EditPlayer("Ada", [&](Json& player) { player.merge_patch(members); });
  }

  static FormClient::Fields Result(int win) {
    return {{"win", win}, {"firstHoleInOne", 0}, {"coinCount", 0}, {"holeInOneCount", 0}};
  }
  static Json Play(FormClient& who, int win) {
    who.Get("/kestrowfield/battleBegin", {{"chapter", 1}});
    return who.Get("/kestrowfield/battleEnd", Result(win));
  }

  std::atomic<LocalServer::Time> now = *LocalServer::ParseDate("2030-01-08 12:00:00");  // a Tuesday
  // The order of these members matters: each is built from those above it, and destruction runs
  // backwards, so the folder is deleted only once the server that works in it is gone.
  DataFolder folder;
  LocalServer::Options options{
      .dataDir = folder.path, .clock = [this] { return std::chrono::system_clock::from_time_t(now); }, .seed = 1};
  LocalServer::Server server{options};
  LocalServer::Credentials keys = server.CreateAccount("Ada");
  FormClient client{server.Url()};
};
