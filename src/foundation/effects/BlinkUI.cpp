/*
 * Counts time up to m_ftime, maps the share that has passed to the group's alpha, and reverses at
 * each full count. Enabling starts the count again.
 */
#include "foundation/effects/BlinkUI.h"

#include "engine/core/Clock.h"

REGISTER_COMPONENT(BlinkUI);

void BlinkUI::Describe(Fields& fields) {
  fields.OPTIONAL_FIELD(m_canvasGroup).FIELD(m_ftime).FIELD(bIsdirection).FIELD(m_firstvalue);
}

void BlinkUI::OnCreate() {
  if (!m_canvasGroup) m_canvasGroup = node->Get<CanvasGroup>();
  // The other methods use the group unchecked, so one must exist from here on.
  if (!m_canvasGroup) m_canvasGroup = node->Add<CanvasGroup>();
}

void BlinkUI::OnEnable() {
  m_canvasGroup->alpha = m_firstvalue;
  m_fdurationTime = 0;
  isdirection = bIsdirection;
}

void BlinkUI::OnFrame() {
  m_fdurationTime += Clock::Delta();
  // The turning frame leaves alpha alone. With an m_ftime of 0 each frame returns here, before the
  // division.
  if (m_fdurationTime >= m_ftime) {
    isdirection = !isdirection;
    m_fdurationTime = 0;
    return;
  }
  const float progress = m_fdurationTime / m_ftime;
  m_canvasGroup->alpha = isdirection ? 1 - progress : progress;
}
