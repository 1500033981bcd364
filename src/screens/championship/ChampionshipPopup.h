#pragma once
// The championship's announcement: a new season is open. Its sparkle plays only while it is shown.

#include "engine/scene/Fields.h"

class ChampionshipPopup : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Handle<Node> fx;
};
