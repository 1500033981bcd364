#pragma once
// A name label that turns towards the camera, staying upright.

#include "engine/ui/Text.h"

class BillboardUI : public Component {
 public:
  Handle<Node> m_Camera;
  Handle<Text> m_NameLabel;

  void Describe(Fields& fields) override;
  void SetNameLabel(const std::string& nm);

 protected:
  void OnStart() override;
  void OnFrame() override;
};
