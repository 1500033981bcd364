#pragma once
// A star that pops up, with a coin rising from it. A banner's clip calls it as the banner lands.

#include "engine/scene/Node.h"

class StarIcon : public Component {
 public:
  void Describe(Fields& fields) override;
  void ShowStar();

 protected:
  void OnCreate() override;

 private:
  Handle<Node> starfrobj, coinpopupObj;
  Vec3 coinRest{0};  // the coin's own place, that each pop rises from
};
