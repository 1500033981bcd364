/*
 * Reports a stage's start, and later its completion or failure, to the analytics with the stage
 * number as text.
 */
#include "play/ui/StageLog.h"

#include "services/Analytics.h"

using Analytics::Progress;

void StageLog::LogEventStageBegin(int stageNumber) {
  Analytics::Progression(Progress::Start, std::to_string(stageNumber));
}

void StageLog::LogEventStageComplete(int stageNumber, bool isWin) {
  Analytics::Progression(isWin ? Progress::Complete : Progress::Fail, std::to_string(stageNumber));
}
