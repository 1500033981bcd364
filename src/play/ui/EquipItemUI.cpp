/*
 * Fills a card from what the caller hands in: background, picture, name and star count. Nothing is
 * looked up here, and nothing is checked.
 */
#include "play/ui/EquipItemUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pips.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(EquipItemUI);

void EquipItemUI::Describe(Fields& fields) { fields.FIELD(cardbg).FIELD(items).FIELD(itemname).FIELD(stars); }

void EquipItemUI::Set(Sprite bgs, Sprite item, const std::string& names, int star) {
  cardbg->sprite = std::move(bgs);
  items->sprite = std::move(item);
  itemname->SetText(names);
  stars->SetCount(star);
}
