#pragma once
// The skin chooser: the golfer in 3D in any of its skins, over its detail popup, to which it returns.

#include "data/Items.h"
#include "engine/scene/Template.h"

class Button;
class Text;

class SelectSkin : public Component {
 public:
  void Describe(Fields& fields) override;
  void Open(const OV::Data::Character& info);

 private:
  void OnClose();
  void UpdateSkinList(const OV::Data::Character& golfer);
  void OnSelectItem(int id);
  void OnChangeSkin();
  void OnToStore();

  Template cell;
  Handle<Node> panelSkinItemList, characterSpot, btnGoToStore;
  Handle<Button> btnChangeSkin;
  Handle<Text> txtSkinName;

  int characterId = 0;
  int skinId = 1;  // the one on show
};
