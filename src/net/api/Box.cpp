/*
 * Sends the chest requests and applies their replies to the slots, the rewards and the gems.
 * Opening a chest spans both halves: the builder marks the target slot, and the handler grants the
 * reward and then clears that slot.
 */
#include "net/api/Box.h"

#include "data/Account.h"
#include "data/Box.h"
#include "net/api/Call.h"

namespace OV::Http {

void Box::GetBoxInfo(HttpResponseCallback callback) {
  Call("/shop/getBoxInfo", {}, BoxRes::GetBoxInfo, std::move(callback));
}

void Box::UnlockTreasureChest(int slotId, HttpResponseCallback callback) {
  Call("/shop/unlockTreasureChest", {{"slotId", slotId}}, BoxRes::UnlockTreasureChest, std::move(callback));
}

void Box::OpenTreasureChest(int slotId, HttpResponseCallback callback) {
  // Marked before sending, because the handler clears whichever slot is the target and does not
  // look for a slot in the reply.
  Data::Box::SetTargetSlot(slotId);
  Call("/shop/openTreasureChest", {{"slotId", slotId}}, BoxRes::OpenTreasureChest, std::move(callback));
}

void Box::OpenTreasureChestWithGem(int slotId, int gem, HttpResponseCallback callback) {
  Data::Box::SetTargetSlot(slotId);
  Call("/shop/openTreasureChestWithGem", {{"slotId", slotId}, {"gem", gem}}, BoxRes::OpenTreasureChestWithGem,
       std::move(callback));
}

void BoxRes::GetBoxInfo(const Reply& reply) { Data::Box::SetData(reply); }

void BoxRes::UnlockTreasureChest(const Reply& reply) {
  // A slot that is not found is skipped.
  if (Data::BoxInfo* slot = Data::Box::Get(reply.Int("slotId"))) {
    slot->remainTime = reply.LocalTime("remainTime");
    slot->isLock = false;
  }
}

void BoxRes::OpenTreasureChest(const Reply& reply) {
  GrantAfresh(reply);
  Data::Box::ClearTargetSlot();
}

void BoxRes::OpenTreasureChestWithGem(const Reply& reply) {
  OpenTreasureChest(reply);
  // The new balance comes from the reply; the price sent is not subtracted here.
  Data::Account::gem = reply.Uint64("gem");
}

}  // namespace OV::Http
