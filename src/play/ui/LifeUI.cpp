/*
 * Shows the state of one ball by switching four parts on and off, with Init restoring the starting
 * look.
 */
#include "play/ui/LifeUI.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(LifeUI);

void LifeUI::Describe(Fields& fields) {
  fields.FIELD(_frobject).FIELD(_superballObject).FIELD(_fxClear).FIELD(_labelObject);
}

void LifeUI::Init() {
  node->SetLocalScale(1);
  _frobject->SetActive(true);
  for (Node* part : {_superballObject, _fxClear, _labelObject}) part->SetActive(false);
}

void LifeUI::MinusLife() {
  _frobject->SetActive(false);
  _superballObject->SetActive(false);
}

void LifeUI::ClearLife() {
  // Hides both ball looks first, so that the effect and label replace whichever was showing.
  MinusLife();
  _fxClear->SetActive(true);
  _labelObject->SetActive(true);
}

void LifeUI::SuperballLife() {
  _frobject->SetActive(false);
  _superballObject->SetActive(true);
}
