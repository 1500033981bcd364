#pragma once
// What the arena pairs the player by and shows to the rival: who they are, their current deck, the stadium and how they
// pay. It is a JSON object on one line, and every value is a text.

#include <string>

std::string WriteMatchCard(int stadium);
