#pragma once
// A stage's progress, for the analytics.

class StageLog {
 public:
  static void LogEventStageBegin(int stageNumber);
  static void LogEventStageComplete(int stageNumber, bool isWin);
  static void LogEventLevelFail(int stageNumber) { LogEventStageComplete(stageNumber, false); }
};
