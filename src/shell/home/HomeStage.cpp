/*
 * Rebuilds each deck slot's golfer, club and ball from the current deck, throwing away the golfer
 * that stood there before.
 */
#include "shell/home/HomeStage.h"

#include "data/Deck.h"
#include "data/Items.h"
#include "engine/render/Mesh.h"
#include "play/director/PlayerDataController.h"
#include "play/shot/BasePlayer.h"

REGISTER_COMPONENT(HomeStage);

using OV::Data::Deck;

namespace {

// An empty slot falls back to item 1. Callers that need an index subtract 1, so ball 5 uses
// material 4 and an empty slot uses material 0.
int IdOf(const OV::Data::Item* item) { return item ? item->itemId : 1; }

}  // namespace

void HomeStage::Describe(Fields& fields) { fields.FIELD(mainCharacterSpot); }

void HomeStage::ShowDeck() {
  for (int slot = 1; slot <= Deck::SIZE; ++slot) ShowSlot(slot);
}

void HomeStage::ShowSlot(int slot) {
  const Node* spot = mainCharacterSpot[slot - 1];
  spot->At<Mesh>("Ball")->SetMaterial(PlayerDataController::GetBallMaterial(IdOf(Deck::GetGolfBall(slot)) - 1));

  Node* stand = spot->Find("Golfer");
  // Without this, every redraw would add another golfer to the stand.
  stand->DestroyChildren();
  const OV::Data::Character* character = Deck::GetCharacter(slot);
  const Template body = PlayerDataController::GetSkinPlayerObj(IdOf(character), character ? character->skinId : 1);
  const auto golfer = body.Instantiate<BasePlayer>(stand);
  golfer->SetEnabled(false);
  golfer->SetGolfStick(IdOf(Deck::GetGolfClub(slot)) - 1);
  golfer->StandPlayer(false);
}
