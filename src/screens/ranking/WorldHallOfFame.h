#pragma once
// The league's past season winners, asked for again whenever the list is shown. A refused request keeps the rows
// drawn before.

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

class WorldHallOfFameItem;

class WorldHallOfFame : public Component {
 public:
  void Describe(Fields& fields) override;

  void DrawLeagueList();
  void DestoryList();

 protected:
  void OnEnable() override;

 private:
  Template row;
  Handle<Node> scrollview;
  std::vector<Handle<WorldHallOfFameItem>> rankList;
};
