#pragma once
// The championship's running play time.

#include <string>

#include "engine/scene/Node.h"

class Text;

class WorldTimerLabel : public Component {
 public:
  static std::string TimeText(double seconds);  // minutes, seconds and hundredths: "01:01:23"

  void Describe(Fields& fields) override;
  void TimeUpdate(double seconds);

 private:
  Handle<Text> m_timerLabel;
};
