#pragma once
// The hole's number, shown during the camera's flight. The top bar follows it in.

#include "engine/scene/Node.h"

class Text;

class StageStartTitlePopup : public Component {
 public:
  void Describe(Fields& fields) override;
  void Open(int current, int count);

 private:
  Handle<Text> _holeStageLabel;
};
