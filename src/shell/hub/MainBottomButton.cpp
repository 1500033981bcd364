/*
 * Moves a bottom bar button's icon between its chosen and resting looks, and fills number badges.
 * The icon's height at creation is the base for both looks, so it is read before the start plays
 * the state the node's Toggle already has. A later change kills the tween still running and sets
 * off from wherever the icon is.
 */
#include "shell/hub/MainBottomButton.h"

#include "engine/ui/Ui.h"

REGISTER_COMPONENT(MainBottomButton);

namespace {

constexpr float kChosenScale = 1.3f;
constexpr float kChosenRise = 30;  // canvas units
constexpr float kRiseSeconds = 0.3f, kSinkSeconds = 0.2f;

}  // namespace

// Either part may be null and is then skipped; a negative num hides the badge too.
void MainBottomButton::SetAlarm(Image* img, Text* txt, int num) {
  if (img) img->SetActive(num > 0);
  if (txt) txt->SetText(num > 0 ? std::to_string(num) : "");
}

void MainBottomButton::Describe(Fields& fields) {
  fields.FIELD(iconImage).FIELD(selectBgImg).FIELD(Alarm).FIELD(AlarmTxt).FIELD(NormalTxt).FIELD(SelectTxt);
  fields.ACTION(AnimationSelect);
}

void MainBottomButton::OnCreate() { restHeight = iconImage->node->AnchoredPosition().y; }

void MainBottomButton::OnStart() { AnimationSelect(node->Get<Toggle>()->IsOn()); }

// To fixed heights rather than by steps, so that quick taps cannot walk the icon off its button.
void MainBottomButton::AnimationSelect(bool selectB) {
  const float seconds = selectB ? kRiseSeconds : kSinkSeconds;
  motion.Kill();
  motion = Tween::Sequence(this)
               .Append(Tween::Scale(iconImage, selectB ? kChosenScale : 1, seconds))
               .Join(Tween::AnchoredMoveY(iconImage, restHeight + (selectB ? kChosenRise : 0), seconds));
  NormalTxt->SetActive(!selectB);
  SelectTxt->SetActive(selectB);
  selectBgImg->color.a = selectB ? 1 : 0;
}
