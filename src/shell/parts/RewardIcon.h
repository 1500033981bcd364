#pragma once
// Any goods as a picture over their amount.

#include "data/RewardType.h"
#include "engine/scene/Fields.h"

class Image;
class Text;

class RewardIcon : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show(OV::Data::RewardType type, int num, int param = 0);  // as in a RewardInfo
  void Show(const OV::Data::Prize& prize) { Show(prize.type, prize.num, prize.param); }

 private:
  Handle<Image> picture;
  Handle<Text> amount;
};
