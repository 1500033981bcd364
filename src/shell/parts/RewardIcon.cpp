/*
 * Draws one reward by choosing its sprite and the wording of its amount from the type and number.
 */
#include "shell/parts/RewardIcon.h"

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/hub/LobbySprites.h"

REGISTER_COMPONENT(RewardIcon);

void RewardIcon::Describe(Fields& fields) { fields.FIELD(picture).FIELD(amount); }

void RewardIcon::Show(OV::Data::RewardType type, int num, int param) {
  using enum OV::Data::RewardType;
  picture->sprite = LobbySprites::LoadRewardSprite(type, num, param);
  const bool isMoney = type == Gem || type == Gold;
  const bool isCounted = num > 1 && type != CharacterSkin;
  // Money shows its bare number, even 1. Other goods show "X 5" for five and nothing for one, and
  // a character skin never shows a count.
  amount->SetText(isMoney ? std::to_string(num) : isCounted ? Format("X {0}", num) : "");
}
