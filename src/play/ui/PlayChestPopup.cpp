/*
 * Shows the chest won on a hole for two seconds and closes itself. Open drops the chest on the
 * shelf and Step sends it off halfway; isPlaying stays true for that time, so a caller can wait on
 * it.
 */
#include "play/ui/PlayChestPopup.h"

#include "data/MatchResults.h"
#include "engine/core/Log.h"
#include "play/ui/ChestShelf.h"
#include "play/ui/Display.h"

using namespace Display;

REGISTER_COMPONENT(PlayChestPopup);

void PlayChestPopup::Describe(Fields& fields) { fields.FIELD(chests); }

bool PlayChestPopup::Open() {
  const int chestid = OV::Data::TourResult::holeClearChest;
  Log::Debug("Chest : {}", chestid);
  // Checked before anything changes, so a refused call leaves the popup and isPlaying as they
  // were.
  if (!chests->Has(chestid)) return false;
  isPlaying = true;
  SetActive(true);
  chests->Drop(chestid);
  Start(Step());
  return true;
}

Routine PlayChestPopup::Step() {
  co_await Seconds(1);
  chests->SendOff();
  co_await Seconds(1);
  isPlaying = false;
  SetActive(false);
}
