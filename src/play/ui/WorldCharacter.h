#pragma once
// One golfer of the deck, on a card that shows how many holes and which skills it has left.

#include <array>

#include "engine/scene/Node.h"

class Button;
class Image;
class Pips;
class Text;

class WorldCharacter : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetData(int deckid, int count, bool isselect);
  void SetSkill(bool ison, bool ison2);  // true for a skill that is spent

 private:
  Handle<Node> selectObj;
  Handle<Button> button;
  Handle<Text> nameLabel, useCountLabel;
  Handle<Image> thumImg, cardImg, useCountSlider;
  std::array<Handle<Image>, 2> skills;
  Handle<Pips> stars;
};
