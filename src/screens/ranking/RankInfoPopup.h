#pragma once
// The league's tiers: for each player-level band, its name, its levels and what first place pays. A tier row's
// children are, in order: 0 the name, 1 the levels, 2 its plate, 3 the tier's icon, 4 the amount, and 5 a holder of
// the gold icon (0) and the gem icon (1).

#include "engine/scene/Fields.h"

class Text;

class RankInfoPopup : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetInfo();

 protected:
  void OnEnable() override;

 private:
  std::vector<Handle<Node>> infoArr;
  Handle<Text> worldTop10Txt, worldTop100Txt;  // may be absent
  std::vector<std::string> stringLevel = {"Lv 1~5", "Lv 6~10", "Lv 11~15", "Lv 16~20", "Lv 21~25", "Lv 26~30"};
  bool shown = false;
};
