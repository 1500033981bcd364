#pragma once
// The championship's past winners, a row for each season. It asks the server each time it is shown; a refused
// request keeps the rows drawn before.

#include "engine/scene/Template.h"

class ChampionshipHallOfFameItem;

class ChampionshipHallOfFame : public Component {
 public:
  void Describe(Fields& fields) override;

  void DrawLeagueList();
  void DestoryList();

 protected:
  void OnEnable() override;

 private:
  Template row;
  Handle<Node> scrollview, emptyText;
  std::vector<Handle<ChampionshipHallOfFameItem>> rankList;
};
