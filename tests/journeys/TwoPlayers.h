#pragma once
// Two games in two processes against one server, frame for frame on the fast clock. The test's own process holds the
// server and the host; the guest runs the same test afresh in a process of its own, and begins its side where this is
// called, so this has to come before anything else in the test.

#include <nlohmann/json.hpp>

#include "harness/MatchPlayer.h"

class Side {
 public:
  Side(Game& game, bool isHost, int link) : game(game), isHost(isHost), link(link) {}

  Game& game;
  const bool isHost;
  MatchPlayer player{game};
  nlohmann::json notes;  // what this side saw, for the test to compare

  void Meet();  // plays on until the other side has called it as often, or has ended
  void Step();  // one frame of both
  void WaitForEnd() {
    game.WaitUntil([this] { return isAlone; }, "the other player to end", 600);
  }

 private:
  int link;
  char meetings = 0, othersMeetings = 0;
  bool isAlone = false;
};

struct Notes {
  nlohmann::json host, guest;  // a guest who was killed leaves none
};

// Both start in the lobby, as Lobby::kNick and "Gustav". A failed expectation on the guest's side fails the test too.
Notes PlayTwo(const std::function<void(Side&)>& script);
