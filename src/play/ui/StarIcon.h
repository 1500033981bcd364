#pragma once
// A star that pops up, with a coin rising from it.

#include "engine/scene/Node.h"

class StarIcon : public Component {
 public:
  void Describe(Fields& fields) override;
  void ShowStar();

 private:
  Handle<Node> starfrobj, coinpopupObj;
};
