#pragma once
// The league, country and world rankings, inside the league's page. Each tab asks the server for its top list and
// draws every row it carries.

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

class RankList;

class Rank : public Component {
 public:
  void Describe(Fields& fields) override;

  void OnReleaseTabMenu0(bool on);
  void OnReleaseTabMenu1(bool on);
  void OnReleaseTabMenu2(bool on);

 private:
  void Request(int tab);
  void OnTop(int tab, int err);
  void DestoryList();

  Handle<Node> listView;
  Template row;
  int curTab = 0;
};
