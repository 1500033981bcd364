#pragma once
// The chest that a cleared tour or championship hole has earned.

#include "engine/scene/Node.h"

class ChestShelf;

class PlayChestPopup : public Component {
 public:
  bool isPlaying = false;

  void Describe(Fields& fields) override;
  bool Open();  // false when there is no chest

 private:
  Routine Step();

  Handle<ChestShelf> chests;
};
