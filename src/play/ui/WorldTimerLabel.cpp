#include "play/ui/WorldTimerLabel.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/qxJsonTable.h"

REGISTER_COMPONENT(WorldTimerLabel);

std::string WorldTimerLabel::TimeText(double seconds) {
  return qxJsonTable::getLocalRunTime(std::llround(seconds * 1000));
}

void WorldTimerLabel::Describe(Fields& fields) { fields.FIELD(m_timerLabel); }

void WorldTimerLabel::TimeUpdate(double seconds) { m_timerLabel->SetText(TimeText(seconds)); }
