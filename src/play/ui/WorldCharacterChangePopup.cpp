/*
 * Lets the player pick another golfer of the deck during a round and applies the choice only on
 * confirmation. Open notes the golfer in play, OnSelect redraws the cards and moves selectId, and
 * OnComfirm compares the two before telling the match, the display and, in PvP, the opponent's
 * side. Both ways out call Resume.
 */
#include "play/ui/WorldCharacterChangePopup.h"

#include "net/match/PVPManager.h"
#include "play/director/PlayerDataController.h"
#include "play/ui/Display.h"
#include "play/ui/WorldCharacter.h"

using namespace Display;

REGISTER_COMPONENT(WorldCharacterChangePopup);

void WorldCharacterChangePopup::Describe(Fields& fields) {
  fields.FIELD(popup).FIELD(worldCharacters).ACTION(OnSelect).ACTION(OnComfirm).ACTION(Close);
}

void WorldCharacterChangePopup::Open() {
  SetActive(true);
  PopIn(popup, 0.2f);
  prevselectId = PlayerDataController::instance()->worldSelectCharacter;
  OnSelect(prevselectId);
}

void WorldCharacterChangePopup::OnSelect(int select) {
  for (int slot = 1; slot <= std::ssize(worldCharacters); ++slot) {
    const WorldShipPlayerData& record = PlayerDataController::instance()->worldShipPlayerDatas.at(slot - 1);
    worldCharacters[slot - 1]->SetData(slot, record.UseCount, slot == select);
    worldCharacters[slot - 1]->SetSkill(record.isSkill1, record.isSkill2);
  }
  selectId = select;
}

void WorldCharacterChangePopup::OnComfirm() {
  Resume();
  // The exchange stores the new slot and yields the old one, so confirming slot 2 over slot 2
  // changes nothing. IsPlaying is tested first, so outside play prevselectId stays as it was.
  if (IsPlaying() && std::exchange(prevselectId, selectId) != selectId) {
    PlayerDataController& deck = *PlayerDataController::instance();
    deck.SelectCharacter = deck.worldSelectCharacter = selectId;
    Match().WorldPlayerChange();
    Hud().ShowWorldCharacterChagneBTN(false);
    deck.WorldAbilitySet();
    if (Match().IsPvP) PVPManager::Instance()->CharacterChange(selectId);
  }
  Close();
}

void WorldCharacterChangePopup::Close() {
  Resume();
  ShrinkAway(popup, 0.1f, node);
}
