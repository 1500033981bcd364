#pragma once
// What a golfer's one or two skills do.

#include "engine/scene/Fields.h"

class Image;
class Text;

class CharacterAbillityPopup : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetInfo(int ability, int ability2);

 private:
  Handle<Text> txtName, txtDesc, txtName2, txtDesc2;
  Handle<Image> imgSkill, imgSkill2;
};

void ShowSkill(int skill, Image& icon, Text& name);  // a dash for no skill
