/*
 * Fills the golfer's part of the detail popup, while the base class handles equipping, levelling
 * up and their replies. ShowItem draws the current figures beside those of the next level, and
 * ShowLevelUpFx shows what the last level added. The help button picks one of two layouts by the
 * number of skills.
 */
#include "screens/bag/CharacterPopup.h"

#include "data/Account.h"
#include "engine/ui/Pips.h"
#include "engine/ui/Ui.h"
#include "screens/bag/CharacterAbillityPopup.h"
#include "screens/bag/StatLine.h"
#include "shell/hub/MainUIManager.h"

REGISTER_COMPONENT(CharacterPopup);

namespace {

using namespace OV::Data;

// Takes the golfer by value: the level is changed on a copy, so that Power() can be asked about
// another level without touching the record.
float PowerAt(Character golfer, int level) {
  golfer.level = level;
  return static_cast<float>(golfer.Power());
}

}  // namespace

void CharacterPopup::Describe(Fields& fields) {
  ItemDetailPopup::Describe(fields);
  fields.FIELD(thumImg)
      .FIELD(cardImg)
      .FIELD(gaugeImg)
      .FIELD(abilityIcon)
      .FIELD(abilityIcon2)
      .FIELD(lvTxt)
      .FIELD(gaugeTxt);
  fields.FIELD(abilityNameTxt).FIELD(abilityNameTxt2).FIELD(starPanel).FIELD(whiteImg).FIELD(power).FIELD(ability);
  fields.FIELD(bonus).FIELD(upgradeColorBox).FIELD(skinBtn).FIELD(abilityPopup).FIELD(abilityPopup2).ACTION(OnSkin);
}

void CharacterPopup::ShowItem(const Item& item) {
  const auto& golfer = static_cast<const Character&>(item);
  thumImg->sprite = ItemPicture(SpriteKind::SpriteCharacter, golfer.itemId);
  cardImg->sprite = CardFrame(golfer.grade);
  starPanel->SetCount(golfer.grade);
  lvTxt->SetText("LV " + std::to_string(golfer.level));
  ShowPieces(*gaugeTxt, *gaugeImg, golfer);

  // At the top level there is no next value, and the stat lines get an empty optional instead of a
  // figure.
  const auto next = [&golfer](float value) { return golfer.isMaxLevel() ? std::nullopt : std::optional(value); };
  power->Show(PowerAt(golfer, golfer.level), next(PowerAt(golfer, golfer.level + 1)), Account::characterUnlockPower);
  ability->Show(golfer.ability_pos, next(golfer.ability_pos_next), Account::characterUnlockAbility);
  bonus->Show(golfer.bonus_reward, next(golfer.bonus_reward_next), Account::characterUnlockBonus);
  for (Node* box : upgradeColorBox) box->SetActive(HasPiecesToLevelUp(golfer));

  ShowSkill(golfer.ability, *abilityIcon, *abilityNameTxt);
  ShowSkill(golfer.ability2, *abilityIcon2, *abilityNameTxt2);
  // The first skin does not count as a choice: {true, false, false} disables the button and {true,
  // false, true} enables it. The search starts at the second entry, so skins must not be empty.
  skinBtn->interactable = std::find(golfer.skins.begin() + 1, golfer.skins.end(), true) != golfer.skins.end();
}

void CharacterPopup::ShowLevelUpFx() {
  const Character* golfer = CharacterList::Get(itemId);
  if (!golfer) return;
  FlashLevelUp(*thumImg->node->Parent(), *whiteImg, 1.2f);
  // The record is taken to hold the new level already, so the gain is measured backwards: at level
  // 5 it is the power at 5 less that at 4. At level 1 both sides are the same and the gain is 0.
  power->ShowGain(PowerAt(*golfer, golfer->level) - PowerAt(*golfer, std::max(golfer->level - 1, 1)));
  ability->ShowGain(golfer->ability_pos_increase);
  bonus->ShowGain(golfer->bonus_reward_increase);
}

void CharacterPopup::OnAbilityRelease() {
  const Character* golfer = CharacterList::Get(itemId);
  if (!golfer) return;
  CharacterAbillityPopup& help = golfer->ability2 > 0 ? *abilityPopup2 : *abilityPopup;
  OpenHelp(help);
  help.SetInfo(golfer->ability, golfer->ability2);
}

void CharacterPopup::OnSkin() { MainUIManager::Instance()->OpenSkinPage(CharacterList::Get(itemId)); }
