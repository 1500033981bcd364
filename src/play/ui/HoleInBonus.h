#pragma once
// The gold that holing out earns: once for the hole, and once more for being first.

#include "engine/scene/Node.h"

class Text;

class HoleInBonus : public Component {
 public:
  void Describe(Fields& fields) override;
  void Open(bool isFirst, int firstAmount, int clearAmount);

 private:
  Routine Step();
  Routine TourStep();
  void Enter(Node* title, int amount);
  void Shrink();

  Handle<Node> firstTitle, holeClearTitle, holeIn;
  Handle<Text> coinLabel;
  bool isfirst = false;
  int firstcost = 100, clearcost = 100;
};
