#pragma once
// Counts down to the announced end of a maintenance, and then starts the game again. It has no other way out.

#include "engine/scene/Fields.h"

class Text;

class MaintenancePopup : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetInfo(const std::string& time);  // on the server's clock
  void UpdateRemainTime();

 protected:
  void OnFixedStep() override { UpdateRemainTime(); }

 private:
  Handle<Text> messageTxt, remainTimeTxt;
  std::string timeTo;
};
