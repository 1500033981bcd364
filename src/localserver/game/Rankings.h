// The season tables, in which players and computer players stand side by side. A league is a small group of one
// tier that a player joins with the season's first win, so ranking a match costs the same however many play.
#pragma once

#include "localserver/game/Call.h"

namespace LocalServer {

constexpr int kTableRows = 100;

// The caller's own tier and league: those joined this season, or else those that a win would join.
int Tier(const Call& call);
Board LeagueBoard(const Call& call);

// A championship round as one number: more holes, then fewer balls, then less time.
std::int64_t PointsOf(const Run& run);

int RankOf(const Call& call, const Board& board, std::int64_t points);  // the caller's place, from 1

// The protocol's rows.
Json TableRows(const Call& call, const Board& board, int firstRank, int lastRank);
Json OwnRow(const Call& call, const Board& board);
Json HallOfFame(const Call& call, Board::Kind kind);   // the winners of the last seasons, newest first
void AddRecords(Json& profile, const Player& player);  // games, trophies and best ranks

}  // namespace LocalServer
