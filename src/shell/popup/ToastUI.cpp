/*
 * Turns the enabling of its node into a timed showing: OnEnable resets the node to the position
 * that OnCreate recorded, springs it up to the recorded scale, and OnFrame counts the time until
 * it switches the node off.
 */
#include "shell/popup/ToastUI.h"

#include "engine/core/Clock.h"
#include "foundation/TweenManager.h"

REGISTER_COMPONENT(ToastUI);

namespace {

constexpr float kSpringSeconds = 0.3f;
constexpr float kRise = 100;  // canvas units

}  // namespace

void ToastUI::Describe(Fields& fields) {
  fields.OPTIONAL_FIELD(m_canvasGroup)
      .FIELD(m_ftime)
      .FIELD(m_DelayValue)
      .FIELD(m_firstvalue)
      .FIELD(isup)
      .FIELD(isFadeOut);
  fields.ACTION(ShowToast);
}

void ToastUI::ShowToast() {
  // Switching off first makes the switch on a real change, so OnEnable runs again.
  SetActive(false);
  SetActive(true);
}

void ToastUI::OnCreate() {
  _originScale = node->LocalScale();
  _originPos = node->LocalPosition();
  if (!m_canvasGroup) m_canvasGroup = node->Get<CanvasGroup>();
  if (!m_canvasGroup) m_canvasGroup = node->Add<CanvasGroup>();
}

void ToastUI::OnEnable() {
  TweenManager* tweens = TweenManager::GetSharedInstance();
  tweens->RemoveEaseStop(node);
  if (isFadeOut) m_canvasGroup->alpha = m_firstvalue;
  m_fdurationTime = 0;
  node->SetLocalScale(0);
  node->SetLocalPosition(_originPos);
  tweens->ScaleEase(node, EaseType::EaseOutBack, _originScale, kSpringSeconds);
  if (isup) tweens->PositionEase(node, EaseType::Linear, _originPos + kUp * kRise, m_ftime, true);
}

void ToastUI::OnFrame() {
  m_fdurationTime += Clock::Delta();
  // With a delay of 1 and a fade of 3, 2.5 s gives 1.5 here and an alpha of 0.5. Hiding is tested
  // first, so an m_ftime of zero is never divided by.
  const float fading = m_fdurationTime - m_DelayValue;
  if (fading >= m_ftime) {
    SetActive(false);
  } else if (fading >= 0 && isFadeOut) {
    m_canvasGroup->alpha = 1 - fading / m_ftime;
  }
}
