/*
 * Brings an account up to the time of the call. RollOver refills the meters, replaces the day's
 * counters, and then compares each stored season with the current one. A settling function ranks
 * the old standing, keeps its rewards in the new standing or sends them as gifts, and puts the new
 * standing in place of the old. Because the new one carries the current season, a further call in
 * that season settles nothing.
 */
#include "localserver/game/Rollover.h"

#include "localserver/game/Call.h"
#include "localserver/game/Rankings.h"

namespace LocalServer {
namespace {

// Moves the start on by whole periods only, so the rest of a period is not lost: after 12 minutes
// at 5 minutes each, 2 are gained and 2 minutes carry over. A full meter or an earlier clock
// leaves both fields as they are.
void Regenerate(Meter& meter, const Refill& refill, Time now) {
  const Time period = refill.minutes * kMinute;
  const Time gained = std::min<Time>((now - meter.since) / period, refill.cap - meter.count);
  if (gained <= 0) return;
  meter.count += gained;
  meter.since += gained * period;
}

// Records the rank, which counts from 1, and finds its rewards. The first band that fits wins, a
// last rank of 0 leaves a band open at the end, and a rank outside the bands earns a placing
// without rewards. A best rank of 0 means none so far.
Placing Award(int rank, const std::vector<Band>& bands, Record& record) {
  if (rank <= std::ssize(record.medals)) ++record.medals[rank - 1];
  if (record.bestRank == 0 || rank < record.bestRank) record.bestRank = rank;
  for (const Band& band : bands) {
    if (rank >= band.first && (band.last == 0 || rank <= band.last)) return {rank, band.rewards};
  }
  return {rank};
}

// A reward that a newer result would push out is not lost.
void MoveToGiftBox(Call& call, const Placing& placing) {
  for (const Reward& reward : placing.rewards) call.SendGift("SEASON", reward);
}

void SettleLeague(Call& call, int season) {
  Player& player = call.player;
  // A reference to the player's own standing, so the next one is built apart and assigned at the
  // very end, after the ranking has read the old one.
  const LeagueStanding& ended = player.league;
  LeagueStanding next{.season = season};
  if (ended.unclaimed) {
    for (const Placing* placing : {&ended.lastLeague, &ended.lastLocal, &ended.lastWorld})
      MoveToGiftBox(call, *placing);
  }
  // Someone who joined no league that season gets no placing, no mail and nothing to claim.
  if (ended.league != 0) {
    const Seasons& tables = call.economy.seasons;
    const auto rank = [&](const Board& board) { return RankOf(call, board, ended.prize); };
    next.lastLeague = Award(rank(LeagueBoard(call)), ById(tables.leagueBands, Tier(call)), player.leagueRecord);
    next.lastLocal =
        Award(rank({.season = ended.season, .country = player.country}), tables.localBands, player.localRecord);
    next.lastWorld = Award(rank({.season = ended.season}), tables.worldBands, player.worldRecord);
    // The comparison adds 1 or 0, so rank 7 raises both counters.
    player.worldTop10 += next.lastWorld.rank <= 10;
    player.worldTop100 += next.lastWorld.rank <= 100;
    next.unclaimed = true;
    call.SendMail("MAIL_SEASON");
  }
  player.league = next;
}

void SettleChampionship(Call& call, int season) {
  const ChampionshipStanding& ended = call.player.championship;
  // Tickets and the run in progress pass into the new season, but the best result does not.
  ChampionshipStanding next{.season = season, .tickets = ended.tickets, .run = ended.run};
  if (ended.unclaimed) MoveToGiftBox(call, ended.last);
  if (ended.best.holes > 0) {
    const int rank = RankOf(call, {Board::Kind::Championship, ended.season}, PointsOf(ended.best));
    next.last = Award(rank, call.economy.seasons.championshipBands, call.player.championshipRecord);
    next.unclaimed = true;
  }
  call.player.championship = next;
}

// Sends whatever was reached but not taken: the free rewards to everyone, the paid ones only if
// the pass was bought. At step 3 with free step 1 taken, free steps 2 and 3 go out. Season 0 means
// that there was no pass yet.
void SettlePass(Call& call, int season) {
  PassProgress& pass = call.player.pass;
  for (int step = 1; pass.season != 0 && step <= pass.step; ++step) {
    const PassStep& rewards = ById(call.economy.seasons.pass.steps, step);
    if (!pass.freeTaken.contains(step)) call.SendGift("SEASON", rewards.free);
    if (pass.bought && !pass.paidTaken.contains(step)) call.SendGift("SEASON", rewards.paid);
  }
  pass = {.season = season};
}

}  // namespace

void RollOver(Call& call) {
  Player& player = call.player;
  Regenerate(player.stamina, call.economy.progress.stamina, call.now);
  Regenerate(player.tickets, call.economy.progress.tickets, call.now);
  // The whole day's record is replaced, so what it counts, such as the ads watched, starts again.
  if (const int day = kDays.At(call.now); day > player.today.day) player.today = {.day = day};

  const int season = kSeasons.At(call.now);
  // Only a later season settles. After a long absence the stored season is settled once and those
  // between are skipped.
  if (season > player.league.season) SettleLeague(call, season);
  if (season > player.championship.season) SettleChampionship(call, season);
  if (const int passSeason = kPassSeasons.At(call.now); passSeason > player.pass.season) SettlePass(call, passSeason);
}

}  // namespace LocalServer
