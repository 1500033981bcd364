#pragma once
// The portrait chooser: the linked sign-in's picture or a built-in one (then the first), and the built-in portraits.

#include "engine/scene/Template.h"

class ChangeThumBtn;
class Image;

class ChangeThum : public Component {
 public:
  void Describe(Fields& fields) override;
  void InitList();  // makes the buttons the first time, and redraws them after

 protected:
  void OnEnable() override { InitList(); }

 private:
  Template button;
  Handle<Node> panelContents;
  std::vector<Handle<ChangeThumBtn>> thumList;
};

class ChangeThumBtn : public Component {
 public:
  int thumId = 0;  // the portrait number it stands for

  void Describe(Fields& fields) override;
  void Init(int id);  // 0 or below keeps the number
  void OnRelease();

 private:
  Handle<Image> imgThum, imgFrame, imgSelected;
};
