#pragma once
// What the wind does to a shot. It is shown until it has been closed once on this device. The match goes on behind
// it, but the sling waits for it to be closed: a shot pulled beneath it would be stopped by the tap that closes it.

#include "engine/scene/Node.h"

class WindInformationPopup : public Component {
 public:
  static bool WasRead();

  void Describe(Fields& fields) override;
  void OnCloseBTN();

 protected:
  void OnEnable() override;

 private:
  Handle<Node> _popup;
};
