/*
 * Turns on one of two titles when it is created, so the match's game type must be set by then.
 */
#include "play/ui/ShotOutReadyTitle.h"

#include "play/ui/Display.h"

using namespace Display;

REGISTER_COMPONENT(ShotOutReadyTitle);

void ShotOutReadyTitle::Describe(Fields& fields) { fields.FIELD(shotoutReady).FIELD(luckyshotReady); }

void ShotOutReadyTitle::OnCreate() {
  const bool isLuckyShot = Match()._GameType == GameManager::GameType::LuckyShot;
  luckyshotReady->SetActive(isLuckyShot);
  shotoutReady->SetActive(!isLuckyShot);
}
