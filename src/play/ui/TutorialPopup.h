#pragma once
// The pages that explain the game before a device's first tour.

#include <vector>

#include "engine/scene/Node.h"

class TutorialPopup : public Component {
 public:
  void Describe(Fields& fields) override;

  void Open();
  void OnClickNext();

 private:
  std::vector<Handle<Node>> popupObj;
  std::size_t index = 0;
};
