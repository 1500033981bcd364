#pragma once
// Keeps its node's label counting down to a device-clock date. A text that is no date shows nothing, and a date that
// has passed shows zero.

#include "engine/scene/Fields.h"

class Countdown : public Component {
 public:
  static std::string TextFor(const std::string& date);        // "2h 5m"
  static std::string SeasonTextFor(const std::string& date);  // days and hours, then hours and minutes

  bool season = false;
  std::string prefix;

  void Describe(Fields& fields) override;
  void CountTo(std::string date, Action onEnd = {});  // `onEnd` runs once, while the label is shown

 protected:
  void OnFrame() override;

 private:
  void Show();

  std::string end;
  Action ended;
};
