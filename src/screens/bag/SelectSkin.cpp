/*
 * Lets the player try a golfer's skins on a model and ask the server to wear one. Open builds the
 * list and selects the worn skin; each tap then goes through OnSelectItem, which moves the mark
 * and swaps the model. characterId and skinId hold the current choice, and OnChangeSkin sends it.
 * Closing brings the player back to the golfer's popup when a bag has been shown.
 */
#include "screens/bag/SelectSkin.h"

#include "engine/ui/Ui.h"
#include "net/api/Items.h"
#include "play/director/PlayerDataController.h"
#include "play/shot/BasePlayer.h"
#include "screens/bag/Bag.h"
#include "screens/bag/CharacterPopup.h"
#include "screens/bag/SlotSkin.h"
#include "shell/hub/MainUIManager.h"

REGISTER_COMPONENT(SelectSkin);

using OV::Data::Character;
using OV::Data::CharacterList;

namespace {

// Skins are numbered from 1 and the array from 0, so skin 2 is read at skin_owns[1]. The range
// checks must come first, as they guard that index.
bool CanChangeTo(const Character& golfer, int skin) {
  return skin >= 1 && skin <= Character::kSkinCount && golfer.skin_owns[skin - 1] && skin != golfer.skinId;
}

}  // namespace

void SelectSkin::Describe(Fields& fields) {
  fields.FIELD(cell).FIELD(panelSkinItemList).FIELD(characterSpot).FIELD(btnGoToStore).FIELD(btnChangeSkin);
  fields.FIELD(txtSkinName).ACTION(OnChangeSkin).ACTION(OnToStore).ACTION(OnClose);
}

void SelectSkin::Open(const Character& info) {
  characterId = info.itemId;
  SetActive(true);
  txtSkinName->SetText(info.name());
  // With a single owned skin there is nothing to change to, and the store button takes the other
  // one's place.
  const bool hasChoice = std::ranges::count(info.skin_owns, true) > 1;
  btnChangeSkin->SetActive(hasChoice);
  btnGoToStore->SetActive(!hasChoice);
  // The list has to exist before the selection, which marks the chosen cell in it.
  UpdateSkinList(info);
  OnSelectItem(info.skinId);
}

void SelectSkin::UpdateSkinList(const Character& golfer) {
  panelSkinItemList->DestroyChildren();
  for (int skin = 1; skin <= Character::kSkinCount; ++skin) {
    // Skins that the player does not own are listed too; they can be tried on, but CanChangeTo
    // keeps the change button disabled.
    if (!golfer.skins[skin - 1]) continue;
    cell.Instantiate<SlotSkin>(panelSkinItemList)->SetInfo(golfer, skin, Guard(&SelectSkin::OnSelectItem));
  }
}

void SelectSkin::OnSelectItem(int id) {
  skinId = id;
  for (SlotSkin* shown : panelSkinItemList->GetAllInChildren<SlotSkin>()) shown->MarkIfChosen(id);
  const Character* golfer = CharacterList::Get(characterId);
  btnChangeSkin->interactable = golfer && CanChangeTo(*golfer, id);

  characterSpot->DestroyChildren();
  const Template body = PlayerDataController::GetSkinPlayerObj(characterId, id);
  // Without a template for this skin, the spot stays empty.
  if (const Handle<BasePlayer> model = body ? body.Instantiate<BasePlayer>(characterSpot) : nullptr) {
    model->StandPlayer(false);
    model->SetEnabled(false);
  }
}

void SelectSkin::OnChangeSkin() {
  const Character* chosen = CharacterList::Get(characterId);
  if (!chosen || !CanChangeTo(*chosen, skinId)) return;
  // The golfer and skin are captured by value, because the player may select something else before
  // the reply arrives.
  const auto onReply = [this, id = characterId, skin = skinId](int err, const std::string&) {
    Character* golfer = CharacterList::Get(id);
    if (MainUIManager::Instance()->ShowIfError(err) || !golfer) return;
    // The record follows the server's consent even if the page has closed or shows another golfer;
    // the redraw below is for the same golfer on an open page.
    golfer->skinId = skin;
    if (!IsActive() || id != characterId) return;
    UpdateSkinList(*golfer);
    OnSelectItem(skin);
  };
  OV::Http::Character::setSkin(characterId, skinId, Guard(onReply));
}

void SelectSkin::OnClose() {
  SetActive(false);
  if (!Bag::currentBag) return;
  Bag::currentBag->UpdateList();
  Bag::ReportDeckChange();
  // Reopens the popup on the slot that the bag shows, so that its equip button aims there.
  MainUIManager::Instance()->OpenPopupChar(characterId, Bag::currentBag->deckId);
}

void SelectSkin::OnToStore() {
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  // OnClose may open the golfer's popup again, so closing that popup has to come after it, or it
  // would stand over the store.
  OnClose();
  PopUpController::Of(hub->Find<CharacterPopup>())->ClosePopupImmediatly();
  hub->OnReleasePlus(0);
}
