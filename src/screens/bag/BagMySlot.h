#pragma once
// The compact item card: picture, frame, stars, name, level and pieces. The bag's header, the deck rows, the profiles
// and the offers all show it (template "ItemCard").

#include "engine/scene/Fields.h"
#include "screens/bag/ItemKind.h"

class Pips;

class BagMySlot : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetInfo(SpriteKind kindStr, int id, const std::string& name, int level, int curPiece, int totalPiece, int grade);
  void SetInfo(ItemKind kind, const OV::Data::Item* item);  // without an item the card stays as it was

  void OnRelease(int tabNum);  // opens that tab of the bag

 protected:
  Handle<Text> nameTxt, levelTxt, gaugeTxt;
  Handle<Image> gaugeImg, thumImg, cardImg;
  Handle<Pips> starPanel;
};
