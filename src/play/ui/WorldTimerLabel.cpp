/*
 * Formats play time as minutes, seconds and hundredths, for its own label and for other panels.
 */
#include "play/ui/WorldTimerLabel.h"

#include <fmt/format.h>

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(WorldTimerLabel);

std::string WorldTimerLabel::TimeText(double seconds) {
  // Rounded to milliseconds, then cut to hundredths: 61.239 s becomes 61239 and reads "01:01:23".
  // Minutes wrap at 60.
  const long long milliseconds = std::llround(seconds * 1000);
  return fmt::format("{:02}:{:02}:{:02}", milliseconds / 60'000 % 60, milliseconds / 1000 % 60,
                     milliseconds % 1000 / 10);
}

void WorldTimerLabel::Describe(Fields& fields) { fields.FIELD(m_timerLabel); }

void WorldTimerLabel::TimeUpdate(double seconds) { m_timerLabel->SetText(TimeText(seconds)); }
