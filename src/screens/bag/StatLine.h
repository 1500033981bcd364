#pragma once
// One figure of an item: what it is now and at the next level, each with the account's bonus, and the gain that
// floats up after a level-up.

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"

class Text;

class StatLine : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show(float value, std::optional<float> nextValue, int bonus);  // no next value at the top level
  void ShowGain(float gain);

 private:
  void OnDisable() override;

  std::string pattern;  // {0} is the figure with the bonus, {1} the bonus alone
  Handle<Text> now, next, plus;
  Handle<Node> gainStart;
  Tween floating;
};

// The picture swells and flashes white.
void FlashLevelUp(Node& picture, Node& white, float swollenScale);
