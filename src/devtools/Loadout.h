#pragma once
// What a developer chose to play with, and the short match card that the test scenes send the arena. The card is an
// older one than the matchmaking screen's, and only a test input.

#include <string>

struct Loadout {
  int character = 1, characterLevel = 1;
  int club = 1, clubLevel = 1;
  int ball = 1, ballLevel = 1;
  int stage = 1;

  std::string StoredText() const;  // what a match without an account reads from the setting "PlayerInfor"
  std::string MatchCard() const;
};
