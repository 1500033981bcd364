#pragma once
// The carousel of stadiums. It is drawn once per visit to the lobby, and opens on the stadium played last.

#include "engine/scene/Template.h"

class SwipeMenu;

class PVPPage : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  void DrawList();
  void InitCurrentChapterPos();

  Template card;
  Handle<SwipeMenu> listView;
};
