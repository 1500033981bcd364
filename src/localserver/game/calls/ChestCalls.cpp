// The four chest slots and their timers.
#include "localserver/game/Grant.h"
#include "localserver/game/calls/Calls.h"

namespace LocalServer {
namespace {

constexpr int kHighestGemPrice = 100'000;
constexpr Time kClockSlack = 5;  // seconds by which the client's countdown may be ahead of ours

Json BoxInfo(Call& call) {
  Json reply;
  for (int id = 1; id <= kChestSlots; ++id) {
    const ChestSlot& slot = call.player.slots[id - 1];
    const std::string suffix = std::to_string(id);
    reply["slot" + suffix] = slot.chest;
    // An empty slot has no timer either, so it too reports 1. The client must look at "slot"
    // first.
    reply["lock" + suffix] = int{slot.readyAt == 0};
    // An empty slot sends only its "slot" and "lock" fields, since there is no chest to look up.
    if (slot.chest == 0) continue;
    const Chest& chest = ById(call.economy.progress.chests, slot.chest);
    reply["unlockTime" + suffix] = chest.unlockMinutes;
    reply["remainTime" + suffix] = slot.readyAt ? DateText(slot.readyAt) : "";
    reply["price" + suffix] = chest.unlockGems;
    reply["max_grade" + suffix] = chest.odds.size();
  }
  return reply;
}

// Returns a reference into the player's slots, so what the callers change is kept. An empty slot
// is refused here, which lets them look up its chest directly.
ChestSlot& NamedSlot(Call& call) {
  ChestSlot& slot = call.player.slots[call.form.Id("slotId", kChestSlots) - 1];
  Require(slot.chest != 0, Error::NotFound);
  return slot;
}

Json Unlock(Call& call) {
  ChestSlot& slot = NamedSlot(call);
  const auto running = [&](const ChestSlot& other) { return other.readyAt > call.now; };
  // One countdown at a time. A chest that is ready but unopened does not block another, because
  // its time is no longer ahead of now.
  Require(slot.readyAt == 0 && std::ranges::none_of(call.player.slots, running), Error::AnotherChestUnlocking);
  slot.readyAt = call.now + ById(call.economy.progress.chests, slot.chest).unlockMinutes * kMinute;
  // The distance from the first slot, plus 1, gives back the number that the client sent.
  return {{"slotId", &slot - call.player.slots.data() + 1}, {"remainTime", DateText(slot.readyAt)}};
}

Json Empty(Call& call, ChestSlot& slot) {
  const int chest = std::exchange(slot, {}).chest;
  // Assigned for each chest opened, so opening another kind withdraws an offer not yet taken.
  call.player.oneMoreEarned = chest == kOneMoreChest;
  Json reply = Grant(call).Add({Goods::Chest, 1, chest}).Reply();
  reply["gem"] = call.player.gems;
  return reply;
}

Json Open(Call& call) {
  ChestSlot& slot = NamedSlot(call);
  Require(slot.readyAt != 0 && slot.readyAt <= call.now, Error::NotReady);
  return Empty(call, slot);
}

// The price is the server's own, and never more than the player was shown.
Json OpenWithGems(Call& call) {
  const int shown = call.form.Integer("gem", 0, kHighestGemPrice);
  ChestSlot& slot = NamedSlot(call);
  const Chest& chest = ById(call.economy.progress.chests, slot.chest);
  // At least 1, since the price below divides by it and a chest may take no time.
  const Time whole = std::max<Time>(chest.unlockMinutes * kMinute, 1);
  const auto priceAt = [&](Time time) {
    // A countdown not yet started costs the full price, and one already over costs nothing.
    const Time left = slot.readyAt ? std::clamp<Time>(slot.readyAt - time, 0, whole) : whole;
    // Rounds up, so any time left costs at least a gem if the chest has a price. With 15 of 60
    // minutes left at 10 gems, 2.5 becomes 3.
    return (chest.unlockGems * left + whole - 1) / whole;
  };
  // Compares with the price a few seconds ahead, which is the same or lower, so a client whose
  // countdown runs slightly fast is not refused.
  Require(shown >= priceAt(call.now + kClockSlack), Error::OfferGone);
  call.PayGems(std::min<Time>(shown, priceAt(call.now)));
  return Empty(call, slot);
}

}  // namespace

void AddChestCalls(Routes& routes) {
  routes["/shop/getBoxInfo"] = {BoxInfo};
  routes["/shop/unlockTreasureChest"] = {Unlock};
  routes["/shop/openTreasureChest"] = {Open};
  routes["/shop/openTreasureChestWithGem"] = {OpenWithGems};
}

}  // namespace LocalServer
