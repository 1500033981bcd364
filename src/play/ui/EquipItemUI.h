/*
 * Holds the handles to a card's widgets, and one call, Set, that replaces everything on the card
 * together.
 */
#pragma once
// A club's or a ball's card.

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"

class Image;
class Pips;
class Text;

class EquipItemUI : public Component {
 public:
  void Describe(Fields& fields) override;
  void Set(Sprite bgs, Sprite item, const std::string& names, int star);

 private:
  Handle<Image> cardbg, items;
  Handle<Text> itemname;
  Handle<Pips> stars;
};
