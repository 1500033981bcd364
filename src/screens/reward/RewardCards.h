#pragma once
// The faces of the reveal's cards. Each operation fills one and returns it, still hidden.

#include "data/Reward.h"
#include "engine/scene/Fields.h"

class RewardCards : public Component {
 public:
  static int GradeOf(const OV::Data::RewardInfo& reward);  // 0 for goods that have none

  void Describe(Fields& fields) override;

  Node* CreateObject(const OV::Data::RewardInfo& reward);
  Node* Money(OV::Data::RewardType type, int amount);  // null for anything but gems and gold
  void HideAll();

 private:
  Handle<Node> gemCard, goldCard, itemCard, ticketCard;
};
