#pragma once
// A view of a chest that has been won: it drops in, waits, and leaves for its slot.

#include "engine/scene/Node.h"

class Animator;
class Text;

class ChestShelf : public Component {
 public:
  void Describe(Fields& fields) override;

  bool Has(int chestId) const { return chestId >= 1 && chestId <= kKinds; }
  void Drop(int chestId);
  void SendOff();

 private:
  static constexpr int kKinds = 6;

  Handle<Node> stand;
  Handle<Animator> chestAnmation;
  Handle<Text> chestName;
};
