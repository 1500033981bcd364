// Rewards on timers and for watching ads, and the refills. The server cannot see an ad, so each has a daily limit.
#include "localserver/game/Grant.h"
#include "localserver/game/calls/Calls.h"

namespace LocalServer {
namespace {

void AppendRow(Json& rows, const Reward& reward, const char* paramKey, bool available) {
  Json row = RewardRow(reward, paramKey);
  // The size is read before the push, so the first row gets ID 1. State and FlyingReward rely on
  // this count from 1.
  row["ID"] = rows.size() + 1;
  row["available"] = available;
  rows.push_back(std::move(row));
}

// Answers getInfo and also ends the reply of the calls that go through Pay, so the client gets
// fresh timers and counters after a claim.
Json State(Call& call) {
  const Player& player = call.player;
  const Today& today = player.today;
  const Daily& daily = call.economy.daily;

  // The client does not say which ad reward it wants, so only the next one is available.
  Json table = Json::array();
  AppendRow(table, daily.freeGold.reward, "PARM", player.freeGoldAt <= call.now);
  // Free gold holds ID 1, so ad reward i has ID i + 2. After two ads today only index 2, the row
  // with ID 4, is available; after the last one no index matches.
  for (int i = 0; i < std::ssize(daily.adRewards); ++i)
    AppendRow(table, daily.adRewards[i], "PARM", i == today.adRewards);
  // Marks the rows other than free gold with 1. The braces turn the comparison into a number, not
  // a JSON true or false.
  for (Json& row : table) row["FREEADS"] = int{row["ID"] != 1};
  Json flying = Json::array();
  // The argument is worked out before AppendRow pushes, so it equals the ID that the row is about
  // to get. FlyingReward stores the same number.
  for (const Reward& reward : daily.flyingRewards)
    AppendRow(flying, reward, "PARAM", !today.flyingTaken.contains(flying.size() + 1));

  // A time already past is reported as now, so the client never gets a date behind the server's
  // clock.
  const auto returns = [&](Time time) { return DateText(std::max(time, call.now)); };
  // The daily counters share this end: that of the day for which `today` was counted.
  const std::string midnight = DateText(kDays.End(today.day));
  return {{"table", std::move(table)},
          {"flyingRewardTable", std::move(flying)},
          {"info",
           {{"freeRewardRemainTime", returns(player.freeGoldAt)},
            {"adRewardRemainTime", midnight},
            {"freeBoxRemainTime", returns(player.freeChestAt)},
            {"freeBoxAvailable", player.freeChestAt <= call.now},
            {"adBoxRemainTime", returns(player.adChestAt)},
            {"adBoxAvailable", player.adChestAt <= call.now},
            {"oneMoreBoxRemainTime", midnight},
            {"oneMoreBoxAvailable", today.oneMoreChests < daily.oneMoreChests},
            {"oneMoreBoxCount", today.oneMoreChests},
            {"oneMoreBoxMaxCount", daily.oneMoreChests},
            {"adEntranceRemainTime", midnight},
            {"adEntranceAvailable", today.adEntries < daily.adEntries},
            {"adEntranceCount", today.adEntries},
            {"adEntranceMaxCount", daily.adEntries},
            {"adEntranceTicket", player.adEntryTickets}}}};
}

// Add runs before State is evaluated, so the tables in the reply describe the player after the
// reward.
Json Pay(Call& call, const Reward& reward) { return Grant(call).Add(reward).Reply(State(call)); }

// `returnsAt` is the player's own timer, passed by reference so that one rule serves the three
// timed rewards.
Json PayTimed(Call& call, Time& returnsAt, const TimedReward& timed) {
  Require(returnsAt <= call.now, Error::NotReady);
  // The wait runs from the claim, not from when the reward fell due. With 30 minutes, a reward due
  // at 12:00 but taken at 12:20 returns at 12:50.
  returnsAt = call.now + timed.minutes * kMinute;
  return Pay(call, timed.reward);
}

Json FreeGold(Call& call) { return PayTimed(call, call.player.freeGoldAt, call.economy.daily.freeGold); }
Json FreeChest(Call& call) { return PayTimed(call, call.player.freeChestAt, call.economy.daily.freeChest); }
Json AdChest(Call& call) { return PayTimed(call, call.player.adChestAt, call.economy.daily.adChest); }

Json NextAdReward(Call& call) {
  const auto& rewards = call.economy.daily.adRewards;
  // The old count is the index to pay, so the day's first ad pays rewards[0]. The counter has
  // already moved when Pay builds the table, which therefore offers the next row.
  const int position = call.player.today.adRewards++;
  Require(position < std::ssize(rewards), Error::NoAdsLeft);
  call.CountMission(MissionKind::WatchAd);
  return Pay(call, rewards[position]);
}

// Spends the offer that Empty in ChestCalls.cpp makes when a slot held a kOneMoreChest.
Json OneMoreChest(Call& call) {
  // Reading and clearing the flag in one step lets each offer pay once. It comes before the daily
  // count, so a call without an offer is told NotReady, not NoAdsLeft.
  Require(std::exchange(call.player.oneMoreEarned, false), Error::NotReady);
  Require(call.player.today.oneMoreChests++ < call.economy.daily.oneMoreChests, Error::NoAdsLeft);
  return Pay(call, {Goods::Chest, 1, kOneMoreChest});
}

// A version of OneMoreChest for the first match: one per account, and outside the daily count.
// BattleEnd moves tutorialStep off 0 and so opens it.
Json TutorialOneMoreChest(Call& call) {
  Require(call.player.tutorialStep > 0, Error::NotReady);
  Require(!std::exchange(call.player.tutorialChestTaken, true), Error::AlreadyClaimed);
  // Withdraws the ordinary offer too, or the same opened chest could also pay through
  // OneMoreChest.
  call.player.oneMoreEarned = false;
  return Pay(call, {Goods::Chest, 1, kOneMoreChest});
}

Json FlyingReward(Call& call) {
  const auto& rewards = call.economy.daily.flyingRewards;
  const int id = call.form.Id("itemId", rewards.size());
  // `insert` reports false for an ID already in today's set, which refuses a second claim. Unlike
  // the ad rewards, these can be taken in any order.
  Require(call.player.today.flyingTaken.insert(id).second, Error::AlreadyClaimed);
  return Pay(call, ById(rewards, id));
}

// The ticket earned here is spent by UseEntry, or by EnterStadium when the fee is
// EntryFee::AdTicket.
Json EarnEntry(Call& call) {
  Require(call.player.today.adEntries++ < call.economy.daily.adEntries, Error::NoAdsLeft);
  ++call.player.adEntryTickets;
  // An empty reward: what the client needs is the new ticket count, which State puts in the reply.
  return Pay(call, {});
}

Json UseEntry(Call& call) {
  Require(call.player.adEntryTickets-- > 0, Error::NoTicket);
  return Pay(call, {});
}

// `key` names the meter in the reply. A refill may go past the cap.
Json TopUp(Call& call, Meter& meter, const Refill& refill, int& adsToday, const std::string& key, bool byAd) {
  if (byAd) {
    // Compares the count before the increase: with adsPerDay 3, the old values 0, 1 and 2 pass and
    // 3 is refused.
    Require(adsToday++ < refill.adsPerDay, Error::NoAdsLeft);
  } else {
    call.PayGems(refill.gemPrice);
  }
  meter.count += byAd ? refill.adAmount : refill.gemAmount;
  // `since` is reported but not moved, so a refill does not restart the meter's clock. A key of
  // "stamina" gives "stamina", "staminaUpdateTime" and "staminaAdCount".
  return {{key, meter.count},
          {key + "UpdateTime", DateText(meter.since)},
          {key + "AdCount", adsToday},
          {"gem", call.player.gems}};
}

}  // namespace

void AddAdCalls(Routes& routes) {
  routes["/adreward/getInfo"] = {State};
  routes["/adreward/getFreeReward"] = {FreeGold};
  routes["/adreward/getFreeBox"] = {FreeChest};
  routes["/adreward/getAdBox"] = {AdChest};
  routes["/adreward/getAdReward"] = {NextAdReward};
  routes["/adreward/getOneMoreBox"] = {OneMoreChest};
  routes["/adreward/getTutoOneMoreBox"] = {TutorialOneMoreChest};
  routes["/adreward/getFlyingReward"] = {FlyingReward};
  routes["/adreward/increaseAdEntranceTicket"] = {EarnEntry};
  routes["/adreward/useAdEntranceTicket"] = {UseEntry};

  for (const bool byAd : {false, true}) {
    const std::string way = byAd ? "ByAd" : "ByGem";
    // Two paths share one handler. `byAd` is captured by value because the handler outlives the
    // loop.
    routes["/stamina/increaseStamina" + way] = routes["/tour/increaseStamina" + way] = {[byAd](Call& call) {
      return TopUp(call, call.player.stamina, call.economy.progress.stamina, call.player.today.staminaAds, "stamina",
                   byAd);
    }};
    routes["/stamina/increaseTicket" + way] = {[byAd](Call& call) {
      return TopUp(call, call.player.tickets, call.economy.progress.tickets, call.player.today.ticketAds, "ticketPVP",
                   byAd);
    }};
  }
}

}  // namespace LocalServer
