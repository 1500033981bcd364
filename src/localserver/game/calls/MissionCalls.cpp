// The daily missions: a chain of rising targets for each kind, and a chest for the day's points.
#include "localserver/game/Grant.h"
#include "localserver/game/calls/Calls.h"

namespace LocalServer {
namespace {

// Answers the daily mission calls from the day's progress and the economy's chains. List shows the
// current mission of each unfinished kind with the state of the chest, Claim pays one mission and
// adds its points, and ClaimChest pays once those points reach the threshold. Claiming raises the
// number claimed but leaves the kind's count alone, so the targets of a chain are all measured
// against one running count.
constexpr int kIdsPerKind = 100;  // a mission's id is its kind's times this, plus its place in the chain

// The first unclaimed mission of a kind, counted from 1; null when its chain is done.
Json CurrentMission(const Call& call, int kind) {
  const auto& chain = ById(call.economy.daily.missions, kind);
  // Kinds count from 1, this array from 0. The number claimed is also the index of the next
  // mission: kind 3 with 4 claimed gives chain[4], sent as ID 305 and level 5.
  const MissionProgress& progress = call.player.today.missions.at(kind - 1);
  if (progress.claimed >= std::ssize(chain)) return nullptr;
  const Mission& mission = chain[progress.claimed];
  return {{"ID", kind * kIdsPerKind + progress.claimed + 1},
          {"MISSION_TYPE", kind},
          {"MISSION_LV", progress.claimed + 1},
          {"NUM", mission.count},
          {"REWARD_TYPE", mission.reward.type},
          {"REWARD_NUM", mission.reward.num},
          {"counter", progress.count},
          {"POINT", mission.points}};
}

Json List(Call& call) {
  const Daily& daily = call.economy.daily;
  const Today& today = call.player.today;
  Json list = Json::array();
  for (int kind = 1; kind <= std::ssize(daily.missions); ++kind) {
    if (Json mission = CurrentMission(call, kind); !mission.is_null()) list.push_back(std::move(mission));
  }
  return {{"list", std::move(list)},
          {"dailyMissionPoint", today.missionPoints},
          {"dailyMissionPointRewardBoxId", daily.missionChest},
          {"dailyMissionPointRewardNeeded", daily.missionPoints},
          {"dailyMissionPointRewardGet", int{today.missionChestTaken}},
          {"remainTime", DateText(kDays.End(today.day))}};
}

Json Claim(Call& call) {
  const auto& chains = call.economy.daily.missions;
  const int id = call.form.Integer("missionId", 0, INT_MAX);
  const int kind = id / kIdsPerKind, place = id % kIdsPerKind;
  // The && stops at a bad kind, so ById is not asked for a chain that does not exist. 305 splits
  // into kind 3, place 5; 300 gives place 0 and is refused.
  Require(kind >= 1 && kind <= std::ssize(chains) && place >= 1 && place <= std::ssize(ById(chains, kind)),
          Error::NotFound);
  const Mission& mission = ById(ById(chains, kind), place);
  Today& today = call.player.today;
  MissionProgress& progress = today.missions.at(kind - 1);
  Require(place > progress.claimed, Error::AlreadyClaimed);
  // Missions are claimed in order: with 2 claimed, place 3 can pass and place 4 is refused as not
  // ready.
  Require(place == ++progress.claimed && progress.count >= mission.count, Error::NotReady);
  today.missionPoints += mission.points;

  // The claimed number has already gone up, so this is the mission after the one being paid, or
  // null at the chain's end.
  const Json next = CurrentMission(call, kind);
  Json reply = {{"missionId", id}, {"dailyMissionPoint", today.missionPoints}, {"lvup", !next.is_null()}};
  if (!next.is_null()) reply["newTable"] = next;
  return Grant(call).Add(mission.reward).Reply(std::move(reply));
}

Json ClaimChest(Call& call) {
  Require(call.player.today.missionPoints >= call.economy.daily.missionPoints, Error::NotReady);
  Require(!std::exchange(call.player.today.missionChestTaken, true), Error::AlreadyClaimed);
  return Grant(call).Add({Goods::Chest, 1, call.economy.daily.missionChest}).Reply();
}

}  // namespace

void AddMissionCalls(Routes& routes) {
  routes["/Mission/getDailyMission"] = {List};
  routes["/Mission/gainDailyMissionReward"] = {Claim};
  routes["/Mission/getDailyMissionPointReward"] = {ClaimChest};
}

}  // namespace LocalServer
