// The battle pass: steps reached by play or for gems, each with a free reward and one for those who bought the pass.
#include "localserver/game/Grant.h"
#include "localserver/game/calls/Calls.h"

namespace LocalServer {
namespace {

// Shows the battle pass, hands out the rewards of its steps and sells the next step for gems. The
// player's step is the highest one reached: Claim accepts ids up to it, and UnlockStep raises it
// by one. Rewards taken are kept as step ids in a separate set for each track, which Info sends
// back as 0 or 1.
constexpr int kFreeTrack = 1, kPaidTrack = 2;

Json Info(Call& call) {
  const auto& steps = call.economy.seasons.pass.steps;
  const PassProgress& pass = call.player.pass;
  Json table = Json::array();
  for (int id = 1; id <= std::ssize(steps); ++id) {
    const PassStep& step = ById(steps, id);
    Json& row = table.emplace_back();
    row["ID"] = id;
    row["BATTLE_POINT"] = step.points;
    row["GEM_UNLOCK"] = step.unlockGems;
    row["GIFT_TYPE"] = step.free.type;
    row["GIFT_NUM"] = step.free.num;
    row["GIFT_PARAM"] = step.free.param;
    row["VIP_TYPE"] = step.paid.type;
    row["VIP_NUM"] = step.paid.num;
    row["VIP_PARAM"] = step.paid.param;
    row["free_reward"] = int{pass.freeTaken.contains(id)};
    row["pass_reward"] = int{pass.paidTaken.contains(id)};
  }
  return {{"table", std::move(table)},
          {"info",
           {{"season", pass.season},
            {"step", pass.step},
            {"point", pass.points},
            {"maxPoint", ById(steps, pass.step).points},
            {"buy_battlepass", int{pass.bought}},
            {"timeBegin", DateText(kPassSeasons.Begin(pass.season))},
            {"timeEnd", DateText(kPassSeasons.End(pass.season))},
            {"isActive", true}}}};
}

Json Claim(Call& call) {
  const auto& steps = call.economy.seasons.pass.steps;
  PassProgress& pass = call.player.pass;
  const int id = call.form.Id("step", steps.size());
  const int track = call.form.Integer("type", kFreeTrack, kPaidTrack);
  const bool paid = track == kPaidTrack;
  // Steps may be claimed in any order once reached, but the paid track also needs the pass to have
  // been bought.
  Require(id <= pass.step && (pass.bought || !paid), Error::Locked);
  // The insertion reports false for an id already in the set, so a step pays once on each track.
  Require((paid ? pass.paidTaken : pass.freeTaken).insert(id).second, Error::AlreadyClaimed);
  return Grant(call)
      .Add(paid ? ById(steps, id).paid : ById(steps, id).free)
      .Reply({{"info", {{"step", id}, {"type", track}}}});
}

Json UnlockStep(Call& call) {
  const auto& steps = call.economy.seasons.pass.steps;
  PassProgress& pass = call.player.pass;
  // The client names the step it wants: at step 4 only 5 is accepted, so repeating that request at
  // step 5 buys nothing more.
  Require(call.form.Id("step", steps.size()) == pass.step + 1, Error::OfferGone);
  // The price is that of the step being left, since the old value picks it: going from 4 to 5
  // costs step 4's unlockGems.
  call.PayGems(ById(steps, pass.step++).unlockGems);
  pass.points = 0;
  return {{"step", pass.step}, {"gem", call.player.gems}};
}

}  // namespace

void AddPassCalls(Routes& routes) {
  routes["/battlepass/getInfo"] = {Info};
  routes["/battlepass/getReward"] = {Claim};
  routes["/battlepass/unlockStepByGem"] = {UnlockStep};
}

}  // namespace LocalServer
