#pragma once
// One of the home page's four chest slots: empty, locked, counting down, or ready to open.

#include "engine/ui/Sprite.h"

class Button;
class Image;
class Text;

namespace OV::Data {
struct BoxInfo;
}

class SlotChest : public Component {
 public:
  static int GemPrice(const OV::Data::BoxInfo& box);  // to open it now; it shrinks while the timer runs

  void Describe(Fields& fields) override;

  void SetInfo(int slotNum);
  void DeleteSlot();
  void SetUnlockToolTip(bool show);
  void OnRelease();
  void Reveal();  // the server has opened its chest

 protected:
  void OnFrame() override;

 private:
  enum class Look { Empty, Locked, Unlocking, Ready };

  void SetLook(Look value);
  void OnReleaseRes(int err, const std::string& data);

  Handle<Node> emptyTxt, allObj, toolTipUnlock, toolTipOpen, imgGem, timer, readyFx;
  Handle<Image> imgChestSlot, box;
  Handle<Text> timeTopTxt, timeOrOpenTxt, gemTxt;
  Handle<Button> btn;
  int mySlotNum = 0;
  Look look = Look::Empty;
};
