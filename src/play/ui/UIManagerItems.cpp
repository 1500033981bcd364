// The item buttons, and what they need of the golfer.
#include "data/Skill.h"
#include "engine/ui/Button.h"
#include "net/match/PVPManager.h"
#include "play/shot/BasePlayer.h"
#include "play/shot/SlingShotInput.h"
#include "play/ui/Display.h"
#include "play/ui/ItemPopup.h"
#include "play/ui/TutorialTipPopup.h"

using namespace Display;

using Item = ItemButton::Type;

// The smaller size keeps an index valid in both lists: 2 skills and 3 buttons give 2, 5 skills and
// 3 buttons give 3.
std::size_t UIManager::PrizeCount() const { return std::min(OV::Data::Skill::skills.size(), RouletteItemBTN.size()); }

// The count limits only the ability buttons, and those beyond it keep their state. Roulette
// buttons without a prize are switched off even when show is true.
void UIManager::HideItemButtons(bool show, int count) {
  for (int i = 0; i < count && i < std::ssize(AbilityItemBTN); ++i) AbilityItemBTN[i]->SetActive(show);
  for (std::size_t i = 0; i < RouletteItemBTN.size(); ++i) RouletteItemBTN[i]->SetActive(show && i < PrizeCount());
}

void UIManager::ShowRoulletItemButtons(bool show) {
  for (std::size_t i = 0; i < PrizeCount(); ++i) RouletteItemBTN[i]->SetActive(show && !RouletteItemBTN[i]->IsUse);
}

// The first deal leaves each button's visibility alone; later deals also bring back buttons that
// were hidden after use.
void UIManager::SetRoulletSkill(bool isFirst) {
  for (std::size_t i = 0; i < PrizeCount(); ++i) {
    const auto prize = static_cast<Item>(OV::Data::Skill::skills[i]);
    itemPopup->SetIcon(prize, true);
    RouletteItemBTN[i]->Setting(prize);
    RouletteItemBTN[i]->IsUse = false;  // that was the prize before
    if (!isFirst) RouletteItemBTN[i]->SetActive(true);
  }
}

// Charges add up: SuperBall3 with 1 left makes 4. Any other type sets the flag and shows the icon
// without adding a charge.
void UIManager::OnClickSuperBTN(Item type) {
  BasePlayer& golfer = *Match()._player;
  golfer.IsSuperBall = true;
  if (type == Item::SuperBall) golfer.SuperBallCount += 2;
  if (type == Item::SuperBall3) golfer.SuperBallCount += 3;
  ShowSuperBallIcon(true);
}

void UIManager::OnClickMagneticBTN(int flag) {
  Match().OnMagneticPlayer(flag);
  if (Match().IsPvP) PVPManager::Instance()->MagneticReady(flag);
}

// The result tells the caller whether the shot was really taken back; on false nothing has
// changed.
bool UIManager::OnClickReShot() {
  if (!Match()._player->IsReShotPossible()) return false;
  Match()._ssi->ReShotPlayer();
  return true;
}

void UIManager::ShowSuperBallIcon(bool show) {
  show ? PopIn(FXSuperBallObject, 0.3f) : ShrinkAway(FXSuperBallObject, 0.1f);
}

void UIManager::ShowItemUsePopup(Item type) {
  itemUselabel->SetText(ItemButton::DescriptionOf(type));
  for (Image* icon : usedItemIcons) icon->sprite = ItemButton::IconOf(type);
  Restart(itemUsePopup);
  tutorialTip->Hide();
}

void UIManager::ItemsUpdate() {
  for (const auto* buttons : {&AbilityItemBTN, &RouletteItemBTN}) {
    for (ItemButton* item : *buttons) {
      if (item->IsActive() && (item->itemType == Item::BallCharge || item->itemType == Item::ReBallShot)) {
        // This is set both ways on every call, so a button that was disabled comes back as soon as
        // a re-shot is possible. Inactive buttons are passed over.
        item->button->interactable = Match()._player->IsReShotPossible();
      }
    }
  }
}
