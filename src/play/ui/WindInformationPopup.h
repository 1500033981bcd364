#pragma once
// What the wind does to a shot. It is shown until it has been closed once on this device.

#include "engine/scene/Node.h"

class WindInformationPopup : public Component {
 public:
  static bool WasRead();

  void Describe(Fields& fields) override;
  void OnCloseBTN();

 protected:
  void OnEnable() override;
};
