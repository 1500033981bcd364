#pragma once
// The six chest models in one view. A chest drops in, waits, and leaves for its slot.

#include <vector>

#include "engine/scene/Template.h"

class Animator;
class Text;

class ChestShelf : public Component {
 public:
  void Describe(Fields& fields) override;

  bool Has(int chestId) const { return chestId >= 1 && chestId <= static_cast<int>(chestObjects.size()); }
  void Drop(int chestId);
  void SendOff();

 private:
  std::vector<Template> chestObjects;  // by chest id, from 1; only the one on show is made
  Handle<Node> stand;
  Handle<Animator> chestAnmation;
  Handle<Text> chestName;
};
