/*
 * Gives an item button its picture, texts and count by skill number, and lets a tap during play
 * open the use popup, which reads the type that Setting stored.
 */
#include "play/ui/ItemButton.h"

#include "engine/ui/Button.h"
#include "play/ui/Display.h"
#include "play/ui/ItemUsePopup.h"
#include "shell/hub/LobbySprites.h"

using namespace Display;

REGISTER_COMPONENT(ItemButton);

Sprite ItemButton::IconOf(Type type) {
  return LobbySprites::LoadThumSprite(SpriteKind::SpriteAbilityIcon, static_cast<int>(type));
}

std::string ItemButton::NameOf(Type type) {
  // The number is padded to two digits: Magnetic is 3 and gives SKILL_03, PowerShot is 10 and
  // gives SKILL_10.
  return Localized("Item_Lang", Format("SKILL_{0:D2}", static_cast<int>(type)));
}

std::string ItemButton::DescriptionOf(Type type) {
  return Localized("Item_Lang", Format("SKILL_DES_{0:D2}", static_cast<int>(type)));
}

void ItemButton::Describe(Fields& fields) {
  fields.OPTIONAL_FIELD(button).FIELD(image).OPTIONAL_FIELD(countLabel).OPTIONAL_FIELD(itemUsePopup).FIELD(isReward);
  fields.ACTION(OnClick);
}

void ItemButton::Setting(Type type) {
  itemType = type;
  image->sprite = IconOf(type);
  if (button) button->interactable = true;
}

void ItemButton::OnClick() {
  if (IsPlaying()) itemUsePopup->Open(this);
}

void ItemButton::PlusCount() {
  ++count;
  if (countLabel) countLabel->SetText(count);
}
