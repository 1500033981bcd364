/*
 * A tile that keeps its skin number and a callback, and hands the number over when it is released.
 */
#pragma once
// One skin in the skin chooser.

#include "engine/scene/Fields.h"
#include "screens/bag/ItemKind.h"

class SlotSkin : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetInfo(const OV::Data::Character& info, int skin, std::function<void(int skin)> onTap);
  void MarkIfChosen(int chosenSkin);

 private:
  // SetInfo must have run first, since calling an empty std::function throws.
  void OnRelease() { callback(skinId); }

  Handle<Text> nameTxt;
  Handle<Image> thumImg, cardImg;
  Handle<Node> lockImg, equipImg, chosenImg;
  int skinId = 1;
  std::function<void(int)> callback;
};
