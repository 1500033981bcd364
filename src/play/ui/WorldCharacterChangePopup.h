#pragma once
// Swaps the golfer in play for another of the deck. Slots count from 1.

#include <vector>

#include "engine/scene/Node.h"

class WorldCharacter;

class WorldCharacterChangePopup : public Component {
 public:
  void Describe(Fields& fields) override;

  void Open();
  void OnSelect(int select);
  void OnComfirm();
  void Close();

 private:
  Handle<Node> popup;
  std::vector<Handle<WorldCharacter>> worldCharacters;
  int prevselectId = 1, selectId = 1;
};
