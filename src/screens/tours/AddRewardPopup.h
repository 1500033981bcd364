#pragma once
// A tour's extra chests: the hole that each waits at, and which are already earned.

#include "data/Tour.h"
#include "engine/scene/Fields.h"

class AddRewardPopup : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init(const OV::Data::TourInfo& info);

 private:
  std::array<Handle<Node>, 4> objs;
};
