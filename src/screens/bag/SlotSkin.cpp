/*
 * Fills one skin's tile from a character and a skin number, and can then move the chosen mark
 * without filling the tile again.
 */
#include "screens/bag/SlotSkin.h"

#include "engine/ui/Ui.h"

REGISTER_COMPONENT(SlotSkin);

void SlotSkin::Describe(Fields& fields) {
  fields.FIELD(nameTxt).FIELD(thumImg).FIELD(cardImg).FIELD(lockImg).FIELD(equipImg).FIELD(chosenImg).ACTION(OnRelease);
}

void SlotSkin::SetInfo(const OV::Data::Character& info, int skin, std::function<void(int)> onTap) {
  skinId = skin;
  callback = std::move(onTap);
  node->name = "Skin" + std::to_string(skin);
  nameTxt->SetText(info.GetName(skin));
  thumImg->sprite = LobbySprites::OrNeutral(LobbySprites::LoadSpriteCharacterSkin(info.itemId, skin));
  cardImg->sprite = CardFrame(info.grade);
  // Skin numbers start at 1 and the ownership list at 0, so skin 3 reads entry 2.
  lockImg->SetActive(!info.skin_owns.at(skin - 1));
  equipImg->SetActive(skin == info.skinId);
}

void SlotSkin::MarkIfChosen(int chosenSkin) { chosenImg->SetActive(chosenSkin == skinId); }
