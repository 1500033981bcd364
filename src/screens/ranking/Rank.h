#pragma once
// The league, country and world rankings, inside the league's page.

#include "engine/scene/Fields.h"

class Rank : public Component {
 public:
  void OnReleaseTabMenu0(bool on);
  void OnReleaseTabMenu1(bool on);
  void OnReleaseTabMenu2(bool on);
};
