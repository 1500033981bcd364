#pragma once
// What a slot's chest holds, with the choice to start its timer or to open it at once for gems.

#include "engine/scene/Fields.h"

class Image;
class Text;

class OpenChestPopup : public Component {
 public:
  static constexpr int kUnlock = 0;     // start its timer
  static constexpr int kHurry = 1;      // its timer runs
  static constexpr int kJumpQueue = 2;  // another chest's does

  void Describe(Fields& fields) override;

  void SetInfo(int slotId, int kind, int nowGem);
  void OnReleaseUnlock();
  void OnReleaseUnlockGem();

 protected:
  void OnFrame() override;

 private:
  void Guide(bool show);
  void OnReleaseRes(int err, const std::string& data);
  void OnReleaseUnlockGemRes(int err, const std::string& data);

  Handle<Text> labelTxt, explainTxt, gradeTxt, gemTxt, explain2Txt;
  Handle<Image> chestImg;
  Handle<Node> unlockBtn, openGemBtn, tutorialUnlockObj, tutorialGemUnlockObj, buttonClose;
  int slotNum = 0, myKind = kUnlock, price = 0;
};
