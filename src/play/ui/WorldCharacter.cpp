/*
 * Fills one character's card from its deck id: how often it has been used against the limit,
 * whether it is selected, and its name, pictures and abilities. SetSkill greys the two ability
 * icons separately.
 */
#include "play/ui/WorldCharacter.h"

#include "data/Deck.h"
#include "data/Items.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pips.h"
#include "play/ui/Display.h"
#include "shell/hub/LobbySprites.h"

using namespace Display;

REGISTER_COMPONENT(WorldCharacter);

namespace {

constexpr int kTourUses = 5, kMatchUses = 1;

}  // namespace

void WorldCharacter::Describe(Fields& fields) {
  fields.FIELD(selectObj).FIELD(button).FIELD(nameLabel).FIELD(thumImg).FIELD(cardImg).FIELD(stars);
  fields.FIELD(useCountSlider).FIELD(useCountLabel).FIELD(skills);
}

void WorldCharacter::SetData(int deckid, int count, bool isselect) {
  const int limit = Match().IsWorldShipStage ? kTourUses : kMatchUses;
  // At the limit the card can no longer be pressed: a count of 5 on a tour shows 5/5. Below the
  // limit the button is left as it was.
  if (count >= limit) button->interactable = false;
  useCountSlider->SetFill(count, limit);
  useCountLabel->SetText(Format("{0}/{1}", count, limit));
  selectObj->SetActive(isselect);

  const OV::Data::Character* character = OV::Data::Deck::GetCharacter(deckid);
  // For an id without a character, the count and selection are already updated, while the name and
  // pictures stay as they were.
  if (!character) return;
  nameLabel->SetText(character->name());
  thumImg->sprite = LobbySprites::LoadSpriteCharacterSkin(character->itemId, character->skinId);
  cardImg->sprite = LobbySprites::LoadThumSprite(SpriteKind::SpriteCard, character->grade);
  stars->SetCount(character->grade);
  skills[0]->sprite = LobbySprites::LoadThumSprite(SpriteKind::SpriteAbilityIcon, character->ability);
  skills[1]->SetActive(character->ability2 != 0);
  if (character->ability2 != 0)
    skills[1]->sprite = LobbySprites::LoadThumSprite(SpriteKind::SpriteAbilityIcon, character->ability2);
}

void WorldCharacter::SetSkill(bool ison, bool ison2) {
  skills[0]->grey = ison;
  skills[1]->grey = ison2;
}
