/*
 * Ranks stored players together with computer players and turns the result into the client's table
 * rows. Scores are single numbers where larger is better: prize money, or a championship run
 * packed by PointsOf and unpacked again by Row. Top merges the two sources for tables, while
 * RankOf counts who is ahead without building one; both must settle ties the same way. Computer
 * players are worked out afresh for each question and are not read from the store.
 */
#include "localserver/game/Rankings.h"

#include <fmt/format.h>

#include "localserver/game/Rivals.h"

namespace LocalServer {
namespace {

// The fifth league of tier 3 is 3,000,005, and dividing by this constant gives the tier back.
constexpr std::int64_t kLeaguesPerTier = 1'000'000;  // a league's number is its tier's times this, plus its own
constexpr int kPlayersPerLeague = 20;
constexpr int kHallOfFameSeasons = 10;
// These two limits separate the parts of a packed run: balls must stay below the first and
// milliseconds below the second, or one part spills into the next.
constexpr std::int64_t kBallsLimit = 10'000;
constexpr std::int64_t kTimeLimitMs = 1'000'000'000;

// All that a row shows of a player. Reading only these is several times faster than reading the player.
constexpr std::string_view kRowMembers = R"(["nick", "level", "portrait", "country", "leagueRecord", "localRecord",
                                             "worldRecord", "championshipRecord", "worldTop10", "worldTop100"])";

// One line of a merged table. When player is 0, rival tells which computer player it is; otherwise
// rival only has its default.
struct Entry {
  std::int64_t points = 0;
  PlayerId player = 0;  // 0 for a computer player
  int rival = 0;
};

std::vector<Entry> RivalEntries(const Call& call, const Board& board) {
  const Rivals rivals(call.economy);
  std::vector<Entry> entries;
  for (int rival = 0; rival < rivals.Count(); ++rival) {
    // Computer players belong to a tier and not to one league, so all leagues of a tier share
    // them. A board with league 0 takes every tier.
    if (board.league != 0 && rivals.Tier(rival) != board.league / kLeaguesPerTier) continue;
    if (!board.country.empty() && rivals.Country(rival) != board.country) continue;
    const std::int64_t points = board.kind == Board::Kind::Prize ? rivals.Prize(rival, board.season, call.now)
                                                                 : PointsOf(rivals.BestRun(rival, board.season));
    if (points > 0) entries.push_back({.points = points, .rival = rival});
  }
  return entries;
}

// Between equals a player stands ahead of a computer player.
std::vector<Entry> Top(const Call& call, const Board& board, int limit) {
  // Asking the store for limit scores is enough: computer players can only push stored players
  // down, never bring in one from below the limit.
  std::vector<Entry> entries;
  for (const Score& score : call.store.Top(board, limit)) entries.push_back({score.points, score.player});
  for (const Entry& entry : RivalEntries(call, board)) entries.push_back(entry);
  std::ranges::sort(entries, {}, [](const Entry& entry) {
    // Negated points put the highest first. The flag is false for a stored player, and false sorts
    // before true. The two ids settle the remaining ties, so the order is the same each time.
    return std::tuple(-entry.points, entry.player == 0, entry.player, entry.rival);
  });
  if (std::ssize(entries) > limit) entries.resize(limit);
  return entries;
}

int FirstPlaces(const Player& player) {
  return player.leagueRecord.medals[0] + player.localRecord.medals[0] + player.worldRecord.medals[0] +
         player.championshipRecord.medals[0];
}

// Which medal the row's badge shows: 1 gold, 2 silver, 3 bronze, 0 none.
int BestMedal(const Record& record) { return record.bestRank <= std::ssize(record.medals) ? record.bestRank : 0; }

Json Row(const Player& player, Board::Kind kind, std::int64_t points, int rank) {
  Json row = {{"rank", rank},
              {"nick", player.nick},
              {"level", player.level},
              {"profileThum", std::to_string(player.portrait)},
              {"country_code", player.country},
              {"trophyList",
               {BestMedal(player.worldRecord), BestMedal(player.leagueRecord), BestMedal(player.localRecord),
                player.worldTop10, player.worldTop100, BestMedal(player.championshipRecord), FirstPlaces(player)}}};
  if (kind == Board::Kind::Prize) {
    row["prize"] = points;
  } else {
    // Undoes PointsOf: the top part is holes, and the other two are subtracted from their largest
    // value. Zero points means no run, and without the test it would show as 9,999 balls.
    row["hole"] = points / kTimeLimitMs / kBallsLimit;
    row["ball"] = points ? kBallsLimit - 1 - points / kTimeLimitMs % kBallsLimit : 0;
    row["time"] = points ? kTimeLimitMs - 1 - points % kTimeLimitMs : 0;
  }
  return row;
}

// The caller's row comes from the player in memory, so it includes changes not yet saved. Other
// players are read as an excerpt, and members outside kRowMembers keep their defaults.
Json Row(const Call& call, Board::Kind kind, const Entry& entry, int rank) {
  if (entry.player == call.id) return Row(call.player, kind, entry.points, rank);
  if (entry.player == 0) return Row(Rivals(call.economy).Profile(entry.rival), kind, entry.points, rank);
  return Row(Player::FromDocument(Json::parse(call.store.Excerpt(entry.player, kRowMembers))), kind, entry.points,
             rank);
}

}  // namespace

int Tier(const Call& call) {
  if (call.player.league.league != 0) return call.player.league.league / kLeaguesPerTier;
  // Before the first win, the level decides: the first kLevelsPerTier levels give tier 1, the next
  // as many tier 2, up to the number of league bands.
  return std::min<int>((call.player.level - 1) / kLevelsPerTier + 1, call.economy.seasons.leagueBands.size());
}

Board LeagueBoard(const Call& call) {
  const LeagueStanding& standing = call.player.league;
  if (standing.league != 0) return {.season = standing.season, .league = standing.league};
  // Tier 3 searches the numbers 3,000,000 to 3,999,999. The league found is only shown; the
  // player's standing is left as it was.
  const std::int64_t first = Tier(call) * kLeaguesPerTier;
  return {.season = standing.season,
          .league = call.store.OpenLeague(standing.season, first, first + kLeaguesPerTier - 1, kPlayersPerLeague)};
}

// Packs a run so that comparing numbers compares holes first, then fewer balls, then less time. 9
// holes, 30 balls and 400,000 ms give 99,969 for holes and balls, followed by 999,599,999 for
// time. No holes gives 0, which counts as no score.
std::int64_t PointsOf(const Run& run) {
  if (run.holes == 0) return 0;
  return (run.holes * kBallsLimit + kBallsLimit - 1 - run.balls) * kTimeLimitMs + kTimeLimitMs - 1 - run.timeMs;
}

int RankOf(const Call& call, const Board& board, std::int64_t points) {
  // Only computer players with strictly more points count, because Top places a player ahead of a
  // computer player on equal points.
  return 1 + call.store.CountAhead(board, {call.id, points}) +
         std::ranges::count_if(RivalEntries(call, board), [&](const Entry& entry) { return entry.points > points; });
}

Json TableRows(const Call& call, const Board& board, int firstRank, int lastRank) {
  // The table is built from rank 1 even when the page starts later, since ranks come from
  // positions in the merged list. Ranks past its end give no rows.
  const std::vector<Entry> top = Top(call, board, lastRank);
  Json rows = Json::array();
  for (int rank = std::max(firstRank, 1); rank <= std::ssize(top); ++rank) {
    rows.push_back(Row(call, board.kind, top[rank - 1], rank));
  }
  return rows;
}

Json OwnRow(const Call& call, const Board& board) {
  const bool prize = board.kind == Board::Kind::Prize;
  const std::int64_t points = prize ? call.player.league.prize : PointsOf(call.player.championship.best);
  // Prize money is ranked even at 0, but a championship without a run gets rank 0.
  return Row(call.player, board.kind, points, prize || points > 0 ? RankOf(call, board, points) : 0);
}

Json HallOfFame(const Call& call, Board::Kind kind) {
  Json rows = Json::array();
  for (int back = 1; back <= kHallOfFameSeasons; ++back) {
    const int season = kSeasons.At(call.now) - back;
    // The board names no league or country, so the whole field competes. The result has one row,
    // or none for a season without scores, which is then skipped.
    for (Json& winner : TableRows(call, {kind, season}, 1, 1)) {
      // One second before the end still falls on the season's last day; the end itself may already
      // show the next date.
      const std::string lastDay = DateText(kSeasons.End(season) - 1);
      winner["rankDate"] = lastDay.substr(0, lastDay.find(' '));
      rows.push_back(std::move(winner));
    }
  }
  return rows;
}

// The name goes into the middle of the keys, as in collectionLeagueTrophyGold, so it must match
// the client's spelling.
void AddRecords(Json& profile, const Player& player) {
  profile["play"] = player.plays;
  profile["win"] = player.wins;
  const auto add = [&](const char* name, const char* bestRankKey, const Record& record) {
    profile[fmt::format("collection{}TrophyGold", name)] = record.medals[0];
    profile[fmt::format("collection{}TrophySilver", name)] = record.medals[1];
    profile[fmt::format("collection{}TrophyBronze", name)] = record.medals[2];
    profile[bestRankKey] = record.bestRank;
  };
  add("League", "leagueBestRank", player.leagueRecord);
  add("Local", "localBestRank", player.localRecord);
  add("World", "worldBestRank", player.worldRecord);
  add("Championship", "championshipBestRank", player.championshipRecord);
}

}  // namespace LocalServer
