// The computer players, who fill the rankings and empty matches. They are not stored: each follows from its number.
#pragma once

#include <optional>
#include <string_view>

#include "localserver/game/Dice.h"
#include "localserver/game/Economy.h"
#include "localserver/game/Player.h"

namespace LocalServer {

constexpr int kLevelsPerTier = 5;

class Rivals {
 public:
  explicit Rivals(const Economy& economy) : economy(economy) {}

  int Count() const;  // they are numbered from 0
  std::optional<int> Find(std::string_view nick) const;

  int Tier(int rival) const;
  const std::string& Country(int rival) const;
  Player Profile(int rival) const;

  std::int64_t Prize(int rival, int season, Time now) const;  // grows as the season goes on
  Run BestRun(int rival, int season) const;                   // in the championship; most have none

  // The match card of one who suits that stadium, as a player's client would write it.
  Json MatchCard(int stadium, Dice& dice) const;

 private:
  std::string Nick(int rival) const;

  const Economy& economy;
};

}  // namespace LocalServer
