#pragma once
// A golfer's club holder. Only the club that is shown is made, as its child.

#include <vector>

#include "engine/scene/Template.h"

class GolfBar : public Component {
 public:
  std::vector<Template> golfsticks;  // by item id, from 0
  int index = 0;

  void Describe(Fields& fields) override;
  void Show(int club);  // the nearest one for an index outside the list

 protected:
  void OnCreate() override;

 private:
  Handle<Node> shown;
};
