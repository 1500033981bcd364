#pragma once
// What a developer chose to play with, and the short match card that the test scenes make of it.

#include <string>

struct Loadout {
  int character = 1, characterLevel = 1;
  int club = 1, clubLevel = 1;
  int ball = 1, ballLevel = 1;
  int stage = 1;

  std::string StoredText() const;  // what a match without an account reads from the setting "PlayerInfor"
  void SeekMatch() const;          // connects to the arena, and sends the card
};
