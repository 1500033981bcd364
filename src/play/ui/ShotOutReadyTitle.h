#pragma once
// Words a one-ball hole's title for the shoot-out or for the lucky shot.

#include "engine/scene/Node.h"

class ShotOutReadyTitle : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  Handle<Node> shotoutReady, luckyshotReady;
};
