/*
 * Shows a won chest in two calls: Drop puts the chest's model on the stand and brings its name in,
 * and SendOff plays the leaving movement on that same model, so Drop has to come first.
 */
#include "play/ui/ChestShelf.h"

#include "data/Box.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "play/ui/Display.h"

using namespace Display;

REGISTER_COMPONENT(ChestShelf);

void ChestShelf::Describe(Fields& fields) { fields.FIELD(stand).FIELD(chestName); }

void ChestShelf::Drop(int chestId) {
  SetActive(true);
  // Clears an earlier chest off the stand before the new one is put there.
  stand->DestroyChildren();
  chestAnmation = Template::Load(Format("Chest{0}", chestId)).Instantiate(stand)->GetInChildren<Animator>();
  chestAnmation->Play("Result_Drop_Ani");
  chestName->SetText(OV::Data::ChestName(chestId));
  PopIn(chestName->node, 0.3f);
  GameSoundController::PlayEffect("chest");
}

void ChestShelf::SendOff() {
  chestAnmation->Play("Result_Move_Ani");
  ShrinkAway(chestName->node, 0.1f);
  GameSoundController::PlayEffect("swipe");
}
