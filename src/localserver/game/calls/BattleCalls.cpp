// Stadiums, and what a match against a rival costs and pays.
#include "localserver/game/Rankings.h"
#include "localserver/game/calls/Calls.h"

namespace LocalServer {
namespace {

// Caps the holes that can earn the first-in bonus, whatever number up to kMostHolesReported the
// client sends.
constexpr int kMatchHoles = 4;
constexpr int kMostHolesReported = 18;
constexpr int kNoLevelLimit = 999;         // no stadium closes to a player who outgrows it
constexpr int kRankChangeRows = 12;        // the climb that the client animates is at most ten places long
constexpr int kBonusPercentPerLevel = 10;  // of the level-1 value, as the client shows it

Json Stadiums(Call& call) {
  Json rows = Json::array();
  for (const Stadium& stadium : call.economy.modes.stadiums) {
    // CHAPTER counts from 1 in the order of the economy's list. BattleBegin takes the same number
    // back as "chapter", so the order of that list is part of the protocol.
    rows.push_back({{"CHAPTER", rows.size() + 1},
                    {"REWARD", stadium.prize},
                    {"ENTER_FEE", stadium.fee},
                    {"ENTER_FEE_GEM", stadium.feeGems},
                    {"ENTER_LV", stadium.level},
                    {"ENTER_MAX_LV", kNoLevelLimit},
                    {"WIN_EXP", stadium.winExp},
                    {"LOSE_EXP", stadium.loseExp},
                    {"FIRST_HOLEIN", stadium.firstInGold},
                    {"INGAME_COIN", stadium.coinGold},
                    {"AI_LV", stadium.rivalLevel},
                    {"AI_LV_SHOOT", stadium.rivalLevel},
                    {"POWER", stadium.power},
                    {"ACCURANCY", stadium.accuracy},
                    {"WIND_LV", stadium.wind}});
  }
  return rows;
}

Json BattleBegin(Call& call) {
  EnterStadium(call, call.form.Id("chapter", call.economy.modes.stadiums.size()), EntryFee::Gold);
  return Stadiums(call);
}

// A win adds its prize to the season's total, and a loss takes the stake off it.
void MoveInLeague(Call& call, const Stadium& stadium, bool won, Json& reply) {
  LeagueStanding& standing = call.player.league;
  const Board board = LeagueBoard(call);
  const std::int64_t before = standing.prize;
  // The old rank has to be read before SaveScore changes the board, or the climb could not be
  // measured.
  const int from = RankOf(call, board, before);
  // Only a win enters the player in the board's league. Someone still at league 0 who loses stays
  // there, and the check below then saves no score.
  if (won) standing.league = board.league;
  // The total stops at 0: a loss with a fee of 500 takes a total of 300 to 0, and gainPrize
  // reports -300, not -500.
  standing.prize = won ? before + stadium.prize : std::max<std::int64_t>(before - stadium.fee, 0);
  if (standing.league != 0) {
    call.store.SaveScore({board.kind, board.season, board.league, call.player.country}, {call.id, standing.prize});
  }
  const int to = RankOf(call, board, standing.prize);
  reply.update({{"gainPrize", standing.prize - before}, {"rank_from", from}, {"rank_to", to}});
  // A smaller number is a better rank, so the table is sent only after a climb.
  if (to < from) {
    // The table starts one place above the new rank, to show who is next. A climb from 9 to 5
    // sends places 4 to 15; at rank 1 it starts at 1.
    const int first = std::max(to - 1, 1);
    reply["rankChange"]["ranking"] = TableRows(call, board, first, first + kRankChangeRows - 1);
  }
}

void WinChest(Call& call, int id, Json& reply) {
  const int slot = call.PutInSlot(id);
  // Slots count from 1, so 0 means that none took the chest. The reply then has no boxInfo.
  if (slot == 0) return;
  const Chest& chest = ById(call.economy.progress.chests, id);
  reply["boxInfo"] = {
      {"slotId", slot}, {"CHEST", id}, {"UNLOCK_TIME", chest.unlockMinutes}, {"UNLOCK_PRICE", chest.unlockGems}};
}

// Settles a match in order: checks the entry, pays gold, moves the league total, adds experience
// and then hands out the milestone and chest. Each step adds its own fields to the one reply.
Json BattleEnd(Call& call) {
  Player& player = call.player;
  const bool won = call.form.Integer("win", 0, 1);
  // Despite their names, these count the holes finished before the rival, and the holes finished at all.
  const int holedFirst = std::min(call.form.Integer("firstHoleInOne", 0, kMostHolesReported), kMatchHoles);
  call.form.Integer("holeInOneCount", 0, kMostHolesReported);
  const int coins = call.form.Integer("coinCount", 0, kMostCoins);

  const bool tutorial = player.tutorialStep == 0;  // the one match that needs no entry
  Require(tutorial || player.battleStadium != 0, Error::NoGame);
  // Clearing the entry makes a second report of the same match fail the check above. The tutorial
  // has no entry, so its 0 becomes stadium 1.
  const Stadium& stadium = ById(call.economy.modes.stadiums, std::max(std::exchange(player.battleStadium, 0), 1));

  const int gold = won ? stadium.prize : 0;
  // A loss makes `gold` 0 and so the deck bonus 0, but holes and coins still pay. With 3 holes at
  // 50 and 10 coins at 5, that part is 200.
  const std::int64_t bonus = DeckBonus(call, gold) + holedFirst * stadium.firstInGold + coins * stadium.coinGold;
  const int exp = MaxExp(call) == 0 ? 0 : won ? stadium.winExp : stadium.loseExp;
  player.gold += gold + bonus;
  ++player.plays;
  player.wins += won;
  call.CountMission(MissionKind::PlayGame);
  call.AddPassPoints(won ? call.economy.seasons.pass.winPoints : call.economy.seasons.pass.lossPoints);

  Json reply = {{"win", int{won}}, {"gainGold", gold}, {"gainBonusGold", bonus}, {"gainExp", exp}};
  MoveInLeague(call, stadium, won, reply);
  GainExp(call, exp, reply, "chapterReward");
  // Read after GainExp, because a level gained there changes the threshold that the client must
  // show.
  reply["maxExp"] = MaxExp(call);
  // Runs only after a win. A loss leaves `wins` where it was, so a total resting on a milestone
  // would pay again.
  if (won) PayMilestone(call, player.wins, reply, "winReward", "win");
  if (tutorial) {
    // Ends the exemption from entry, and opens TutorialOneMoreChest in AdCalls.cpp. This branch
    // does not look at `won`, so the first match gives its chest even when lost.
    player.tutorialStep = 1;
    player.gems += call.economy.progress.tutorial.gems;
    reply["gainGem"] = call.economy.progress.tutorial.gems;  // the result screen shows them arrive
    WinChest(call, call.economy.progress.tutorial.chest, reply);
  } else if (won) {
    // The draw is an index from 0, and chest IDs count from 1.
    WinChest(call, call.dice.Weighted(stadium.chestOdds) + 1, reply);
  }
  return reply;
}

}  // namespace

void EnterStadium(Call& call, int id, EntryFee fee) {
  // Checks the range itself, before ById uses the number, since other areas call this too and
  // BattleEnd later trusts the stored ID.
  Require(id >= 1 && id <= std::ssize(call.economy.modes.stadiums), Error::NotFound);
  const Stadium& stadium = ById(call.economy.modes.stadiums, id);
  Require(call.player.level >= stadium.level, Error::Locked);
  switch (fee) {
    case EntryFee::Gold: call.PayGold(stadium.fee); break;
    case EntryFee::Gems: call.PayGems(stadium.feeGems); break;
    case EntryFee::AdTicket: Require(call.player.adEntryTickets-- > 0, Error::NoTicket); break;
    default: throw Refusal(Error::BadRequest);
  }
  // Set last, once the fee is paid. This is the entry that BattleEnd demands, and entering again
  // before a report replaces it.
  call.player.battleStadium = id;
}

int MaxExp(const Call& call) {
  const auto& levels = call.economy.progress.levelExp;
  // Level n uses the nth entry. With 30 entries, level 30 can still be left, and level 31 is the
  // top and gives 0.
  return call.player.level > std::ssize(levels) ? 0 : ById(levels, call.player.level);
}

void GainExp(Call& call, int exp, Json& reply, const char* stadiumKey) {
  Player& player = call.player;
  int levelGems = 0, stadiumGems = 0;
  player.exp += exp;
  // One gain can pass several levels. With thresholds of 100 and 150, a level-1 player at 0 who
  // gains 260 reaches level 3 with 10 over, provided level 3 needs more than that.
  while (MaxExp(call) != 0 && player.exp >= MaxExp(call)) {
    // Must come before the level rises, because MaxExp reads the player's level.
    player.exp -= MaxExp(call);
    ++player.level;
    levelGems += call.economy.progress.levelGems;
    // Pays for a stadium at the moment its entry level is reached. Several stadiums with the same
    // level add up.
    for (const Stadium& stadium : call.economy.modes.stadiums)
      stadiumGems += stadium.level == player.level ? stadium.openGems : 0;
  }
  // No experience is kept at the top level, where there is no threshold to measure it against.
  if (MaxExp(call) == 0) player.exp = 0;
  player.gems += levelGems + stadiumGems;
  if (levelGems > 0) reply["levelupReward"] = RewardRow({Goods::Gem, levelGems});
  if (stadiumGems > 0) reply[stadiumKey] = RewardRow({Goods::Gem, stadiumGems});
}

// Adds up the bonus in hundredths of a percent, to keep fractions in whole numbers, and rounds
// only the final gold down.
std::int64_t DeckBonus(Call& call, std::int64_t gold) {
  const auto& characters = call.economy.items.characters;
  std::int64_t hundredthsOfPercent = 0;
  for (int slot = 0; slot < kDeckSlots; ++slot) {
    const OwnedItem golfer = call.player.InDeck(DeckType::Pvp, Goods::Character, slot);
    // Each level above 1 adds a tenth of the base value. A goldBonus of 5 at level 3 gives 5 * 120
    // = 600, or 6 percent, and dividing by the slots makes the deck's bonus an average.
    hundredthsOfPercent +=
        ById(characters, golfer.id).goldBonus * (100 + kBonusPercentPerLevel * (golfer.level - 1)) / kDeckSlots;
  }
  // Perks count for every golfer owned, in the deck or not, and in full, without the division by
  // slots.
  for (const OwnedItem& golfer : call.player.characters) {
    const Item& item = ById(characters, golfer.id);
    if (item.perk == "goldBonus" && golfer.level >= item.perkLevel) hundredthsOfPercent += item.perkAmount * 100;
  }
  // Multiplies before dividing, or a bonus under 100 percent would become 0. 1000 gold at 600
  // gives 60.
  return gold * hundredthsOfPercent / (100 * 100);
}

void PayMilestone(Call& call, int count, Json& reply, const char* key, const char* countKey) {
  const auto& milestone = call.economy.modes.milestone;
  // With `every` at 5, the counts 5, 10 and 15 pay. A count of 0 would pass as well, so callers
  // raise the count first, as BattleEnd does.
  if (count % milestone.every != 0) return;
  // The goods go out as gifts; the reply only tells of them, so gold on this path is not added to
  // the player's balance here.
  call.SendGift("MILESTONE", {Goods::Gold, milestone.gold});
  call.SendGift("MILESTONE", milestone.card);
  reply[key] = {{countKey, count}, {"gold", milestone.gold}, {"reward", Json::array({RewardRow(milestone.card)})}};
}

void AddBattleCalls(Routes& routes) {
  routes["/kestrowfield/chapters"] = {Stadiums};
  routes["/kestrowfield/battleBegin"] = {BattleBegin};
  routes["/kestrowfield/battleEnd"] = {BattleEnd};
}

}  // namespace LocalServer
