#pragma once
// The island behind the home page, where the four golfers of the stadium deck stand with their clubs and balls.

#include <array>

#include "engine/scene/Fields.h"

class HomeStage : public Component {
 public:
  void Describe(Fields& fields) override;
  void ShowDeck();

 private:
  void ShowSlot(int slot);

  std::array<Handle<Node>, 4> mainCharacterSpot;  // by deck slot; each has a "Golfer" stand and a "Ball"
};
