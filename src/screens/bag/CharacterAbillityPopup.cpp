/*
 * Writes the icon, name and description of one or two skills into the popup. ShowSkill does the
 * icon and name, and is shared with the golfer's detail popup.
 */
#include "screens/bag/CharacterAbillityPopup.h"

#include "engine/ui/Ui.h"
#include "foundation/qxJsonTable.h"
#include "shell/hub/LobbySprites.h"

REGISTER_COMPONENT(CharacterAbillityPopup);

void ShowSkill(int skill, Image& icon, Text& name) {
  icon.SetActive(skill > 0);
  icon.sprite = LobbySprites::OrNeutral(LobbySprites::LoadThumSprite(SpriteKind::SpriteAbilityIcon, skill));
  // The number is padded to two digits: skill 7 reads the key SKILL_07.
  name.SetText(skill > 0 ? Localized("Item_Lang", Format("SKILL_{0:D2}", skill)) : "-");
}

void CharacterAbillityPopup::Describe(Fields& fields) {
  fields.FIELD(txtName).FIELD(txtDesc).FIELD(imgSkill);
  fields.OPTIONAL_FIELD(txtName2).OPTIONAL_FIELD(txtDesc2).OPTIONAL_FIELD(imgSkill2);
}

void CharacterAbillityPopup::SetInfo(int ability, int ability2) {
  const auto explain = [](int skill, Image& icon, Text& name, Text& description) {
    ShowSkill(skill, icon, name);
    description.SetText(Localized("Item_Lang", Format("SKILL_DES_{0:D2}", skill)));
  };
  explain(ability, *imgSkill, *txtName, *txtDesc);
  // The second set of widgets is optional in the layout, so a second skill may be passed only to a
  // popup that has them.
  if (ability2 > 0) explain(ability2, *imgSkill2, *txtName2, *txtDesc2);
}
