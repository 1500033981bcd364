#pragma once
// The five buttons that choose the lobby's main page, with their locks, badges and the free chest's marker.

#include "engine/scene/Fields.h"

class Toggle;

class MainBottomBar : public Component {
 public:
  void Describe(Fields& fields) override;

  void Select(int page);
  void Redraw();
  void UpdateBadges();
  void Unlock();

 protected:
  void OnCreate() override;

 private:
  void ShowFreeMarker(bool show);

  Handle<Toggle> bottomButtonShop, bottomButtonBag, bottomButtonHome, bottomButtonRank, bottomButtonSetting;
  Handle<Node> imgLockClan, imgFreePop;
  Vec2 markerPlace{0};
};
