// Golfers, clubs and balls as the protocol describes them.
#pragma once

#include "localserver/game/Call.h"

namespace LocalServer {

const char* KindName(Goods kind);  // "character", "golfclub" or "golfball": in paths and in grants

int TopLevel(const Grade& grade);
int PiecesSpent(const Grade& grade, int level);  // on reaching that level
// What the next level costs; nothing at the top.
int PiecesToLeave(const Grade& grade, int level);
int GoldToLeave(const Grade& grade, int level);

std::vector<int> IdsOfGrade(const Economy& economy, Goods kind, int grade);

Json ItemRecord(Call& call, Goods kind, int id);  // the array that the client reads by position
Json DeckObject(Player& player, DeckType deck);

}  // namespace LocalServer
