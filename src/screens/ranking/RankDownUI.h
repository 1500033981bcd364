#pragma once
// The banner for league places that a defeat has cost.

#include "engine/scene/Node.h"

class Text;

class RankDownUI : public Component {
 public:
  void Describe(Fields& fields) override;

  void Open(int num);  // negative

 private:
  Routine openstep();

  Handle<Node> banner;
  Handle<Text> rankText;
};
