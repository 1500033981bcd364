/*
 * Runs the emoticon board. Choosing a set stores it and repaints the buttons; choosing a picture
 * shows it in the player's bubble, locks the buttons, starts the cool-down and, in a PvP match,
 * sends the set and index to the rival. The fixed step counts the cool-down and unlocks the
 * buttons at its end. The rival's emoticons come in through ShowRivalEmoticon and leave the
 * cool-down alone.
 */
#include "play/ui/EmoticonController.h"

#include "data/Emoji.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "foundation/effects/TimerDisable.h"
#include "net/match/PVPManager.h"
#include "play/ui/Display.h"

using namespace Display;

REGISTER_COMPONENT(EmoticonController);

namespace {

constexpr float kCoolDown = 5;  // seconds

void Emote(Image& image, Sprite picture) {
  image.sprite = std::move(picture);
  // The bubble may still be up from the last emoticon, and restarting it gives the new picture its
  // full time.
  Restart(image.node->GetInParents<TimerDisable>()->node);  // its speech bubble
  GameSoundController::PlayEffect("emoticon");
}

}  // namespace

void EmoticonSprites::Describe(Fields& fields) { fields.FIELD(sprites); }

void EmoticonData::Describe(Fields& fields) { fields.FIELD(emoticons); }

// An index outside either list gives an empty sprite instead of a read past the end. That covers
// the numbers received from the rival, and also a set with fewer pictures than the board has
// buttons.
Sprite EmoticonData::Picture(int set, int index) const {
  if (set < 0 || set >= std::ssize(emoticons)) return {};
  const std::vector<Sprite>& sprites = emoticons[set].sprites;
  return index >= 0 && index < std::ssize(sprites) ? sprites[index] : Sprite();
}

void EmoticonController::Describe(Fields& fields) {
  fields.FIELD(emoticonData).FIELD(chatBTNObject).FIELD(chatBoardObject).FIELD(emoticonBTNs).FIELD(emoTapList);
  fields.FIELD(playerEmoticonImage).FIELD(rivalEmoticonImage).FIELD(timeLabel).FIELD(coolDownCover).FIELD(emoUseCount);
  fields.ACTION(OnclickChatBTN).ACTION(OnClickCloseBTN).ACTION(OnClickTap).ACTION(OnClickEmoticon);
}

void EmoticonController::OnCreate() { Instance = this; }

void EmoticonController::OnStart() {
  const auto& sets = OV::Data::Emoji::list;
  for (std::size_t i = 0; i < emoTapList.size(); ++i) {
    // The size test stands before the lookup, so there may be more tabs than sets; the surplus
    // tabs are hidden. On a world ship stage no tab shows, and the board stays on the set in
    // selectTap.
    emoTapList[i]->SetActive(!Match().IsWorldShipStage && i < sets.size() && sets[i].available);
  }
  if (Match()._GameType == GameManager::GameType::LuckyShot) chatBTNObject->SetActive(false);  // nobody to talk to
  SetEmoticon(selectTap);
}

void EmoticonController::OnclickChatBTN() {
  chatBTNObject->SetActive(false);
  PopIn(chatBoardObject, 0.2f);
}

void EmoticonController::OnClickCloseBTN() {
  chatBTNObject->SetActive(true);
  chatBoardObject->SetActive(false);
}

void EmoticonController::OnClickTap(int set) {
  selectTap = set;
  SetEmoticon(set);
}

void EmoticonController::SetEmoticon(int set) {
  for (int i = 0; i < std::ssize(emoticonBTNs); ++i)
    emoticonBTNs[i]->node->Get<Image>()->sprite = emoticonData.Picture(set, i);
}

void EmoticonController::OnClickEmoticon(int index) {
  Emote(*playerEmoticonImage, emoticonData.Picture(selectTap, index));
  EmoticonEnable(false);
  isPlayer = true;
  durationTimer = kCoolDown;
  ShowCoolDown(true);
  if (Match().IsPvP) PVPManager::Instance()->EmoticonSend(selectTap, index);
}

void EmoticonController::EmoticonEnable(bool on) {
  for (Button* button : emoticonBTNs) button->interactable = on;
}

void EmoticonController::ShowCoolDown(bool on) {
  timeLabel->SetActive(on);
  // The cover is optional, while the label is required.
  if (coolDownCover) coolDownCover->SetActive(on);
}

void EmoticonController::ShowRivalEmoticon(int set, int index) {
  const Sprite picture = emoticonData.Picture(set, index);
  if (!picture) return Log::Warning("The rival sent emoticon {} of set {}, which does not exist", index, set);
  Emote(*rivalEmoticonImage, picture);
}

void EmoticonController::OnFixedStep() {
  if (!isPlayer) return;
  // The test comes before the subtraction, so the step that takes the timer to zero still draws
  // its number and the next one unlocks the board. The label cuts fractions off: 4.9 reads 4, and
  // the last second reads 0.
  if (durationTimer <= 0) {
    isPlayer = false;
    ShowCoolDown(false);
    return EmoticonEnable(true);
  }
  timeLabel->SetText(static_cast<int>(durationTimer));
  durationTimer -= Clock::kFixedStep;
}
