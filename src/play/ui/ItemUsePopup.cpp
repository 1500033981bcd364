/*
 * Presents the item of the button that opened it and, on agreement, applies it, spends it and
 * hides that button. Open keeps the button and its type; UseItem and OnFrame work from these until
 * CloseButton forgets the button. The effects themselves lie with the match and the display, and
 * Apply only picks the call by type.
 */
#include "play/ui/ItemUsePopup.h"

#include "play/director/PlayerDataController.h"
#include "play/ui/Display.h"

using namespace Display;

REGISTER_COMPONENT(ItemUsePopup);

namespace {

constexpr float kMoveSeconds = 0.15f;

}  // namespace

void ItemUsePopup::Describe(Fields& fields) {
  fields.FIELD(topItemNameLabel).FIELD(itemIcon).FIELD(itemDescrition).ACTION(UseItem).ACTION(CloseButton);
}

void ItemUsePopup::Open(ItemButton* opener) {
  itemButton = opener;
  itemType = opener->itemType;
  itemIcon->sprite = ItemButton::IconOf(itemType);
  topItemNameLabel->SetText(ItemButton::NameOf(itemType));
  itemDescrition->SetText(ItemButton::DescriptionOf(itemType));
  ScaleIn(node, 0, kMoveSeconds);
}

// The offer ends with the swing, and with the hole: the next one may have another golfer's skill on that button.
void ItemUsePopup::OnFrame() {
  // A pause also stops play, but the offer stays open through it.
  const bool holeIsOver = !IsPlaying() && Match()._GameStats != State::Pause;
  if (itemButton && (holeIsOver || !itemButton->node->IsActiveInScene())) CloseButton();
}

bool ItemUsePopup::Apply() const {
  using enum ItemButton::Type;
  switch (itemType) {
    case SuperBall:
    case SuperBall3: Hud().OnClickSuperBTN(itemType); break;
    case Magnetic: Hud().OnClickMagneticBTN(1); break;
    case BigMagnetic: Hud().OnClickMagneticBTN(0); break;
    case Meditation: Match().OnMediation(); break;
    case BallonIgnore: Match().OnBallonIgnore(); break;
    case BallRush: Match().OnBallRush(); break;
    case BallCharge: return Match().OnChargeLife();
    case ReBallShot: return Hud().OnClickReShot();
    case PowerShot: Match().OnPowerShot(); break;
    case LogLine: Match().OnLongLineShot(); break;
    case FocusShot: Match().OnFocus(); break;
    case Remote: Match().OnRemote(); break;
  }
  return true;
}

void ItemUsePopup::UseItem() {
  // Apply comes last in the test, so its effect runs only for a valid offer. When it returns false
  // nothing has been spent and the popup stays open.
  if (!IsPlaying() || !itemButton || !Apply()) return;
  GameSoundController::PlayEffect("event");
  Hud().ShowItemUsePopup(itemType);
  Hud().ShowWorldCharacterChagneBTN(false);
  // A roulette prize is marked as spent on its own button; a golfer's skill is booked with the
  // player data instead.
  if (itemButton->isReward) {
    itemButton->IsUse = true;
  } else {
    PlayerDataController::instance()->UseWorldPlayerItem(static_cast<int>(itemType));
  }
  itemButton->SetActive(false);
  CloseButton();
  if (Match().IsTutorial) Hud().ShowHandGuide(true);
}

void ItemUsePopup::CloseButton() {
  // Forgotten before the shrinking starts: OnFrame would otherwise close again on every frame, and
  // a second tap could apply the item twice.
  itemButton = nullptr;
  ShrinkAway(node, kMoveSeconds);
}
