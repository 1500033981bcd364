/*
 * Keeps a running average of the real frame time and shows it with the rate it implies, in a
 * colour that depends on that rate.
 */
#include "foundation/overlays/FPSDisplay.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"

REGISTER_COMPONENT(FPSDisplay);

namespace {

constexpr float kSmoothing = 0.1f;
constexpr float kPoorRate = 30, kGoodRate = 45;
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlack{0, 0, 0};

}  // namespace

void FPSDisplay::Describe(Fields& fields) { fields.FIELD(m_FrameText); }

void FPSDisplay::OnFrame() {
  // Moves a tenth of the way to the newest frame. From 0, a first frame of 16 ms shows as 1.6 ms,
  // or 625 fps, and the figure settles over the next frames.
  deltaTime += (Clock::RealDelta() - deltaTime) * kSmoothing;
  FPSShow();
}

void FPSDisplay::FPSShow() {
  const float rate = 1 / deltaTime;
  // 29 fps is red, 30 is green and 45 is black.
  m_FrameText->color = rate < kPoorRate ? kRed : rate < kGoodRate ? kGreen : kBlack;
  m_FrameText->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, rate));
}
