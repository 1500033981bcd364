#pragma once
// The chest slots: reading them, starting a timer, and opening a chest.

#include "net/api/Callback.h"

namespace OV::Http {

class Box {
 public:
  static void GetBoxInfo(HttpResponseCallback callback);
  static void UnlockTreasureChest(int slotId, HttpResponseCallback callback);
  static void OpenTreasureChest(int slotId, HttpResponseCallback callback);
  static void OpenTreasureChestWithGem(int slotId, int gem, HttpResponseCallback callback);  // the price shown
};

class BoxRes {
 public:
  static void GetBoxInfo(const Reply& reply);
  static void UnlockTreasureChest(const Reply& reply);
  static void OpenTreasureChest(const Reply& reply);
  static void OpenTreasureChestWithGem(const Reply& reply);
};

}  // namespace OV::Http
