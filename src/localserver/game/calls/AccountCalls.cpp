// The account as the client sees it, profiles, the tutorial, and the rewards for coming back.
#include <fmt/format.h>

#include "localserver/game/Grant.h"
#include "localserver/game/Items.h"
#include "localserver/game/Rankings.h"
#include "localserver/game/Rivals.h"
#include "localserver/game/calls/Calls.h"

namespace LocalServer {
namespace {

constexpr int kLongestChosenNick = 10;

// Joins the player's counts with the limits and prices of the economy. The free lucky shot is sent
// as a count too: 1 until it is used that day.
Json Meters(const Call& call) {
  const Player& player = call.player;
  const Refill& stamina = call.economy.progress.stamina;
  const Refill& tickets = call.economy.progress.tickets;
  return {{"stamina", player.stamina.count},
          {"maxStamina", stamina.cap},
          {"staminaUpdateTime", DateText(player.stamina.since)},
          {"staminaAdCount", player.today.staminaAds},
          {"staminaAdCountMax", stamina.adsPerDay},
          {"StaminaGemPrice", stamina.gemPrice},
          {"StaminaRefillMinute", stamina.minutes},
          {"StaminaGemRefillAmount", stamina.gemAmount},
          {"StaminaAdRefillAmount", stamina.adAmount},
          {"ticketPVP", player.tickets.count},
          {"MaxTicket", tickets.cap},
          {"ticketPVPUpdateTime", DateText(player.tickets.since)},
          {"ticketPVPAdCount", player.today.ticketAds},
          {"MaxTicketAdCount", tickets.adsPerDay},
          {"TicketGemPrice", tickets.gemPrice},
          {"TicketRefillMinute", tickets.minutes},
          {"TicketGemRefillAmount", tickets.gemAmount},
          {"TicketAdRefillAmount", tickets.adAmount},
          {"skinTicket", player.magicTickets},
          {"luckyshotTicket", player.luckyShot.tickets},
          {"luckyshotFreeTicket", player.today.freeLuckyShotUsed ? 0 : 1}};
}

// Counts the day's first visit and pays for it.
Json Attend(Call& call) {
  Visits& visits = call.player.visits;
  // Relies on the rollover having set today's number already.
  const int day = call.player.today.day;
  // A streak goes on only from the day before: on day 12 a last visit on day 11 continues it, and
  // one on day 10 starts it over. It also starts over once both streak rewards are claimed, so
  // that they can be earned again. The total of days survives either way.
  if (visits.lastDay != day - 1 || visits.streakClaimed == decltype(visits.streakClaimed){true, true}) {
    visits = {.days = visits.days};
  }
  ++visits.streak;
  visits.lastDay = day;

  const auto& calendar = call.economy.daily.attendance;
  // Follows the total of visits, not the streak, so a missed day does not set the calendar back.
  // It counts from 0 and wraps: with 7 entries, the eighth visit gets entry 0 again.
  const int position = visits.days++ % calendar.size();
  Json table;
  for (const Reward& reward : calendar) {
    Json row = RewardRow(reward, "PARM");
    // A null Json has size 0 and becomes an array at the first push_back, so the rows count from
    // 1.
    row["DAY"] = table.size() + 1;
    table.push_back(std::move(row));
  }
  return Grant(call).AddOrSend("ATTENDANCE", calendar[position]).Reply({{"day", position}, {"table", table}});
}

// The second argument is the position in the economy's list of streaks, not a number of days.
bool StreakRewardWaits(const Call& call, std::size_t streak) {
  const Visits& visits = call.player.visits;
  return visits.streak >= call.economy.daily.streaks[streak].days && !visits.streakClaimed[streak];
}

// Flattens the choices of each streak into one row by numbering the keys: TYPE1, NUM1, PARAM1,
// then TYPE2 and so on. These numbers start at 1, whereas the index that ClaimLoginReward takes
// starts at 0.
Json LoginRewards(const Call& call) {
  Json table;
  for (const Streak& streak : call.economy.daily.streaks) {
    Json row = {{"DAY", streak.days}};
    for (int choice = 1; choice <= std::ssize(streak.choices); ++choice) {
      const Json reward = RewardRow(ById(streak.choices, choice));
      for (const auto& [key, value] : reward.items()) row[key + std::to_string(choice)] = value;
    }
    table.push_back(std::move(row));
  }
  const Visits& visits = call.player.visits;
  // The two keys name 3 and 5 days, but the flags go by position: they belong to the first and
  // second streak of the economy, whatever lengths those have.
  return {{"table", table},
          {"info",
           {{"continuous_login", visits.streak},
            {"day3_received", int{visits.streakClaimed[0]}},
            {"day5_received", int{visits.streakClaimed[1]}}}}};
}

// The part that Info and UserInfo have in common, for the caller, another account or a rival
// alike.
Json Profile(const Player& player) {
  Json profile = {{"nick", player.nick},
                  {"level", player.level},
                  {"profileThum", player.portrait},
                  {"facebookId", player.facebookId},
                  {"country_code", player.country}};
  AddRecords(profile, player);
  return profile;
}

// Besides answering, this changes the account: the first call of a day counts the visit and grants
// its reward. Later calls on that day only report.
Json Info(Call& call) {
  Player& player = call.player;
  const Progress& progress = call.economy.progress;
  Json reply = Profile(player);

  // The client asks at every return to the lobby, and opens a popup whenever "loginReward" is there.
  const bool firstToday = !std::exchange(player.today.greeted, true);
  // Has to run before LoginRewards, which would otherwise show the streak without today's visit.
  if (firstToday) reply["attendance"] = Attend(call);
  // After the first call of the day, the key is left out unless a reward is still waiting, or else
  // the popup would open at each return.
  if (firstToday || StreakRewardWaits(call, 0) || StreakRewardWaits(call, 1)) reply["loginReward"] = LoginRewards(call);

  reply["nick_open"] = player.nick;
  reply["nickChangeCount"] = player.nickChanges;
  reply["CSCode"] = player.supportCode;
  reply["googlePlaystore"] = player.googleLinked ? "linked" : "";
  reply["appleGamecenter"] = player.appleLinked ? "linked" : "";
  reply["gold"] = player.gold;
  reply["cash"] = player.gems;
  reply["exp"] = player.exp;
  reply["maxExp"] = MaxExp(call);
  reply["stamina"] = Meters(call);
  reply["serverTime"] = DateText(call.now);
  reply["tmOffset"] = 0;
  reply["lvGrade"] = Tier(call);
  reply["prize"] = player.league.prize;
  // Taken from the season that the standing belongs to.
  reply["seasonEndTime"] = DateText(kSeasons.End(player.league.season));
  reply["tutorial_step"] = player.tutorialStep;
  reply["tutorial_reward"] = player.tutorialPaid ? 0 : progress.tutorial.gold;  // what the finish still owes
  reply["deck"] = DeckObject(player, DeckType::Pve);
  reply["deck_pvp"] = DeckObject(player, DeckType::Pvp);
  reply["deck_champ"] = DeckObject(player, DeckType::Championship);
  reply["unlockLevelPVP"] = ById(call.economy.modes.stadiums, 1).level;
  reply["unlockLevelClan"] = 1;  // it locks the settings button
  reply["interstitial_level"] = progress.interstitialLevel;
  // The braces turn the flag into 1 or 0, since a bool would be written as true or false.
  reply["payingUser"] = int{player.paying};
  reply["skipRewardAds"] = int{player.owns.contains("golf_skiprewardads")};
  reply["frontPopup"] = {{"popupid", call.settings.noticeBanner}, {"desctxt", call.Text(call.settings.noticeText)}};
  // Lists all sets, numbered from 1, with a flag for those that the player owns.
  for (int set = 1; set <= call.economy.items.emojiSets; ++set) {
    reply["emoji"].push_back({{"ID", set}, {"owned", player.emojis.contains(set)}});
  }
  return reply;
}

// Looks up anyone by nick, a stored account or a computer player, and answers in the same form for
// both.
Json UserInfo(Call& call) {
  const std::string& nick = call.form.Text("nick");
  const Rivals rivals(call.economy);
  const auto account = call.store.FindNick(nick);
  // Accounts come first, so a rival's nick is searched only when no account has it. The check on
  // the next line must stay ahead of the dereferences.
  const auto rival = account ? std::nullopt : rivals.Find(nick);
  Require(account || rival, Error::NotFound);
  // A copy, so nothing done here touches a stored player.
  Player player = account ? call.Load(*account) : rivals.Profile(*rival);

  Json info = Profile(player);
  for (const Goods kind : kItemKinds) {
    const char* levelKey = std::array{"cLevel", "gcLevel", "gbLevel"}[KindIndex(kind)];
    for (int slot = 1; slot <= kDeckSlots; ++slot) {
      const OwnedItem item = player.InDeck(DeckType::Pvp, kind, slot - 1);
      info[fmt::format("{}Id{}", KindName(kind), slot)] = item.id;
      // The level of the first slot has no number in its key while its id does: a character's are
      // "cLevel" and "cLevel2", but the ids end in "Id1" and "Id2".
      info[levelKey + (slot == 1 ? "" : std::to_string(slot))] = item.level;
    }
  }
  return {{"info", info}};
}

Json UpdatePortrait(Call& call) {
  call.player.portrait = call.form.Id("thumId", kPortraits);
  return {{"thumId", call.player.portrait}};
}

Json ChangeNick(Call& call) {
  const std::string& nick = call.form.Text("newNick");
  // Compares the count from before the increment, so one change is allowed and the next is
  // refused.
  Require(call.player.nickChanges++ == 0, Error::NickChangeUsed);
  RequireFreeNick(call, nick, kLongestChosenNick);
  call.player.nick = nick;
  return {{"nick", nick}};
}

Json IncreaseTutorialStep(Call& call) {
  int& step = call.player.tutorialStep;
  Require(step > 0, Error::NotReady);  // the first step is the match
  // Stays at the last step however often the client asks.
  step = std::min(step + 1, kLastTutorialStep);
  return {{"step", step}};
}

Json TutorialDone(Call& call) {
  Require(call.player.tutorialStep > 0, Error::NotReady);
  // Sets the flag and tests its former value in one step, so the gold is paid once. The check
  // above comes first, so an early request does not use it up.
  Require(!std::exchange(call.player.tutorialPaid, true), Error::AlreadyClaimed);
  // Jumps to the end from whichever step was reached, so the steps between need not be reported.
  call.player.tutorialStep = kLastTutorialStep;
  return Grant(call).Add({Goods::Gold, call.economy.progress.tutorial.gold}).Reply({{"step", kLastTutorialStep}});
}

Json TutorialLog(Call& call) {
  std::ignore = call.form.Text("event");  // meant for analytics, of which the stand-in keeps none
  return Json::object();
}

Json ClaimLoginReward(Call& call) {
  const auto& streaks = call.economy.daily.streaks;
  // The client names a streak by its length in days, which must match an entry exactly.
  const auto streak = std::ranges::find(streaks, call.form.Integer("day", 0, INT_MAX), &Streak::days);
  Require(streak != streaks.end(), Error::NotFound);
  // Checked against this streak's own choices, so it can only be read once the streak is found.
  const int choice = call.form.Integer("index", 0, streak->choices.size() - 1);
  // Must come before the flag is set, or asking too early would mark the reward as claimed.
  Require(call.player.visits.streak >= streak->days, Error::NotReady);
  // The flag is found by the streak's position in the economy's list, as in StreakRewardWaits, so
  // the order of that list matters to stored accounts.
  Require(!std::exchange(call.player.visits.streakClaimed[streak - streaks.begin()], true), Error::AlreadyClaimed);
  return Grant(call).Add(streak->choices[choice]).Reply();
}

}  // namespace

// Ties the client's paths to the functions above, which are otherwise out of reach from other
// files.
void AddAccountCalls(Routes& routes) {
  routes["/account/info"] = {Info};
  routes["/account/getUserInfo"] = {UserInfo};
  routes["/account/updateThum"] = {UpdatePortrait};
  routes["/account/changeNick"] = {ChangeNick};
  routes["/account/increaseTutorialStep"] = {IncreaseTutorialStep};
  routes["/account/tutorialDone"] = {TutorialDone};
  routes["/account/tuto_log"] = {TutorialLog};
  routes["/account/getLoginReward"] = {ClaimLoginReward};
}

}  // namespace LocalServer
