/*
 * Writes a figure through a text pattern and lets a gain float up from it. The running animation
 * is kept in one member, so that a new gain or the hiding of the line can stop it.
 */
#include "screens/bag/StatLine.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(StatLine);

namespace {

constexpr float kFlashSeconds = 0.2f;  // each way
constexpr float kGainRise = 50;        // canvas units

}  // namespace

void StatLine::Describe(Fields& fields) { fields.FIELD(pattern).FIELD(now).FIELD(next).FIELD(plus).FIELD(gainStart); }

void StatLine::Show(float value, std::optional<float> nextValue, int bonus) {
  // With a bonus of 5, a figure of 12 is passed as 17, followed by the 5 alone.
  const auto withBonus = [&](float figure) { return Format(pattern, figure + static_cast<float>(bonus), bonus); };
  now->SetText(withBonus(value));
  next->SetText(nextValue ? withBonus(*nextValue) : "-");
}

void StatLine::ShowGain(float gain) {
  // An earlier run is stopped first, or two animations would move and fade the same text.
  floating.Kill();
  plus->SetActive(false);
  plus->SetText(Format("+{0:0.#}", gain));
  plus->node->SetPosition(gainStart->Position());
  // The previous run faded the text out, so it needs its opacity back.
  plus->color.a = 1;
  floating = Tween::Sequence(this)
                 .Wait(kFlashSeconds)
                 .Call([this] { plus->SetActive(true); })
                 .Append(Tween::LocalMoveY(plus, kGainRise, 0.5f).Relative())
                 .Join(Tween::Fade(plus, 0, 0.1f).Delay(0.4f));
}

void StatLine::OnDisable() {
  floating.Kill();
  plus->SetActive(false);
}

void FlashLevelUp(Node& picture, Node& white, float swollenScale) {
  Tween::CompleteOn(&picture);
  Tween::Sequence(&picture)
      .Append(Tween::Scale(&picture, swollenScale, kFlashSeconds))
      .Join(Tween::Fade(&white, 1, kFlashSeconds))
      .Append(Tween::Scale(&picture, 1.f, kFlashSeconds))
      .Join(Tween::Fade(&white, 0, kFlashSeconds));
}
