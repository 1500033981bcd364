#pragma once
// The carousel of tours. It is drawn once per visit to the lobby, and opens on the tour played last.

#include "engine/scene/Template.h"

class SwipeMenu;

class TourPage : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnDisable() override;
  void DrawList();
  void InitCurrentChapterPos();
  void OnInfoRelease();

  Template card;
  Handle<SwipeMenu> listView;
};
