#pragma once
// The player's row climbing the league table after a win. The display closes 5.5 s after it began.

#include "engine/scene/Node.h"

class Text;

class RankChange : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetInfo();

 private:
  Routine Show(int places);
  void SetFx(int num);

  Handle<Node> lightObj;
  Handle<Text> rankUpTxt;
};
