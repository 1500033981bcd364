/*
 * Mirrors the server's chest slots. SetData rebuilds the whole list, so a pointer from Get must
 * not be kept across it, while UpdateData changes one slot in place. Opening a chest goes through
 * SetTargetSlot first and ClearTargetSlot once it has been opened.
 */
#include "data/Box.h"

#include "data/Lists.h"
#include "data/Reward.h"
#include "foundation/qxJsonTable.h"

namespace OV::Data {

std::string ChestName(int boxId) { return qxJsonTable::getLocalData("Shop_Lang", Numbered("CHEST_", boxId), ""); }

void Box::SetData(const Reply& json) {
  list.clear();
  for (int slot = 1; slot <= slotCount; ++slot) {
    const auto field = [&](std::string_view key) { return json[Numbered(key, slot)]; };
    // A slot whose lock field is missing counts as locked.
    list.push_back({.slotId = slot,
                    .boxId = field("slot").Int(),
                    .isLock = !field("lock") || field("lock").Int() == 1,
                    .unlockTime = field("unlockTime").Int(),
                    .remainTime = field("remainTime").LocalTime(),
                    .price = field("price").Int(),
                    .max_grade = field("max_grade").Int()});
  }
}

int Box::UpdateData(const Reply& json) {
  const int slotId = json.Int("slotId");
  if (BoxInfo* slot = Get(slotId)) {
    slot->boxId = json.Int("CHEST");
    slot->isLock = true;
    slot->unlockTime = json.Int("UNLOCK_TIME");
    // A newly won chest waits for its timer to be started, so there is no end date yet.
    slot->remainTime.clear();
    slot->price = json.Int("UNLOCK_PRICE");
  }
  // Returned even when no slot matched, as before the first SetData, when the list is empty.
  return slotId;
}

BoxInfo* Box::Get(int slotId) { return FindBy(list, &BoxInfo::slotId, slotId); }

void Box::SetTargetSlot(int slotId) {
  targetSlotId = slotId;
  // Copied now, because ClearTargetSlot sets the slot's own boxId to 0.
  if (const BoxInfo* slot = Get(slotId)) Reward::chestId = slot->boxId;
}

void Box::ClearTargetSlot() {
  // The target id stays set, so a second call just empties the same slot again. The initial 0
  // matches no slot, as they count from 1.
  if (BoxInfo* slot = Get(targetSlotId)) {
    slot->boxId = 0;
    slot->isLock = true;
  }
}

}  // namespace OV::Data
