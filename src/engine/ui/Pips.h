#pragma once
// A count shown by its node's children, such as stars or balls left: the first so many are lit.

#include "engine/ui/Sprite.h"

class Pips : public Component {
 public:
  void Describe(Fields& fields) override;

  int Count() const { return count; }
  void SetCount(int value);

 protected:
  void OnCreate() override { SetCount(count); }

 private:
  int count = 0;
  Sprite lit, unlit;  // with no `unlit`, the others are hidden
};
