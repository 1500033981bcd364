/*
 * Holds a player in two copies for the length of a call. Enter loads both, the helpers change the
 * working one, and Save writes that back if the two differ, or does nothing while id is 0.
 */
#include "localserver/game/Call.h"

#include "localserver/game/Rollover.h"

namespace LocalServer {
namespace {

constexpr std::size_t kMailKept = 20;

}  // namespace

void Call::Enter(PlayerId account) {
  id = account;
  // Both copies are set before RollOver runs, so what it changes in player counts as a difference
  // for Save.
  player = stored = recent.Load(store, account);
  RollOver(*this);
}

void Call::Save() {
  if (id == 0 || player == stored) return;
  if (player.nick != stored.nick) store.Rename(id, player.nick);
  recent.Save(store, id, player);
}

Player Call::Load(PlayerId account) const { return Player::FromDocument(Json::parse(store.Document(account))); }

const std::string& Call::Text(const std::string& key) const { return economy.Text(key, form.TextOrEmpty("language")); }

void Call::PayGold(std::int64_t price) {
  Require(player.gold >= price, Error::NoGold);
  player.gold -= price;
}

void Call::PayGems(std::int64_t price) {
  Require(player.gems >= price, Error::NoGems);
  player.gems -= price;
}

void Call::Spend(Meter& meter, const Refill& refill, int amount, Error whenShort) const {
  Require(meter.count >= amount, whenShort);
  // A full meter has no refill under way, so the wait starts now; below the cap the running one
  // goes on.
  if (meter.count >= refill.cap) meter.since = now;
  meter.count -= amount;
}

void Call::SendGift(const std::string& title, const Reward& reward) {
  // Chests are opened one at a time, so each is a gift of its own.
  const bool chests = reward.type == Goods::Chest;
  for (int i = 0; i < (chests ? reward.num : 1); ++i) {
    player.gifts.push_back({player.nextSeq++, title, {reward.type, chests ? 1 : reward.num, reward.param}, now});
  }
}

void Call::SendMail(const std::string& text) {
  if (player.mail.size() >= kMailKept) player.mail.erase(player.mail.begin());
  player.mail.push_back({player.nextSeq++, text, now});
}

int Call::PutInSlot(int chest) {
  // Chest 0 marks an empty slot.
  const auto slot = std::ranges::find(player.slots, 0, &ChestSlot::chest);
  if (slot == player.slots.end()) return 0;
  *slot = {.chest = chest};
  return static_cast<int>(slot - player.slots.begin()) + 1;
}

void Call::CountMission(MissionKind kind) { ++player.today.missions[static_cast<int>(kind)].count; }

void Call::AddPassPoints(int points) {
  const auto& steps = economy.seasons.pass.steps;
  PassProgress& pass = player.pass;
  pass.points += points;
  // One call can climb several steps. With steps costing 10, 20 and 30, 35 points at step 1 pay 10
  // and then 20, and reach step 3 with 5 left.
  while (pass.step < std::ssize(steps) && pass.points >= ById(steps, pass.step).points) {
    pass.points -= ById(steps, pass.step++).points;
  }
  // The last step leads nowhere, so points left there are cleared.
  if (pass.step >= std::ssize(steps)) pass.points = 0;
}

}  // namespace LocalServer
