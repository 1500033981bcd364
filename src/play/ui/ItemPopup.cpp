/*
 * Collects item icons in a banner, slides it in, and after a rest sends the icons to the display's
 * buttons, matched by position in the list. SetIcon has to fill the lists before the rest is over,
 * as Step reads them then. Hiding the banner ends in Resets, which empties both lists.
 */
#include "play/ui/ItemPopup.h"

#include "engine/ui/Layout.h"
#include "play/ui/Display.h"

using namespace Display;

REGISTER_COMPONENT(ItemPopup);

namespace {

constexpr float kMoveSeconds = 0.3f, kRestSeconds = 2;

}  // namespace

void ItemPopup::Describe(Fields& fields) { fields.FIELD(ItemBTNRoot).FIELD(ItemBTNObj); }

void ItemPopup::SetIcon(ItemButton::Type type, bool isRoulette) {
  ItemButton* icon = ItemBTNObj->Clone(ItemBTNRoot)->Get<ItemButton>();
  icon->Setting(type);
  icon->SetActive(true);
  (isRoulette ? roulist : sulist).push_back(icon);
}

void ItemPopup::Show() {
  SlideIn(node, -kOffStage, 0, kMoveSeconds);
  GameSoundController::PlayEffect("swipe");
  Start(Step());
}

Routine ItemPopup::Step() {
  co_await Seconds(kRestSeconds);
  if (Match()._GameStats == State::Result) co_return;
  // The buttons have their places only while they are shown.
  const int skills = static_cast<int>(sulist.size());
  Hud().HideItemButtons(true, skills);
  Layout::Apply(Hud().AbilityItemBTN.at(0)->node->Parent());
  Fly(sulist, Hud().AbilityItemBTN);
  Fly(roulist, Hud().RouletteItemBTN);
  // Fly has read the buttons' positions by now. The icons need 0.3 seconds to arrive, so the call
  // after the 0.32 second wait comes just behind them.
  Hud().HideItemButtons(false, skills);
  SlideTo(node, kOffStage, kMoveSeconds);
  co_await Seconds(0.32f);
  Hud().HideItemButtons(true, skills);
  SetActive(false);
}

void ItemPopup::Fly(const Icons& icons, const Icons& buttons) {
  for (std::size_t i = 0; i < std::min(icons.size(), buttons.size()); ++i) {
    Node* icon = icons[i]->node;
    // Taken out of the banner, or the icon would be carried off when the banner slides away.
    icon->SetParent(node->Parent());
    buttons[i]->Setting(icons[i]->itemType);
    TweenManager::GetSharedInstance()->PositionEase(icon, EaseType::Linear, buttons[i]->node->Position(), kMoveSeconds,
                                                    false);
  }
}

// Icons that have flown are no longer children of the banner, so they are destroyed one by one.
void ItemPopup::Resets() {
  for (Icons* icons : {&sulist, &roulist}) {
    for (ItemButton* icon : *icons) {
      if (icon) icon->node->Destroy();
    }
    icons->clear();
  }
}
