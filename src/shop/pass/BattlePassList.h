#pragma once
// One step of the battle pass: its free reward, its pass reward, and the bar towards the next step with the gem button
// that skips to it. The page fills it once and then tells it of claims, unlocks and the purchase.

#include "data/RewardType.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Sprite.h"

class Button;
class Image;
class Text;

class BattlePassList : public Component {
 public:
  static constexpr int kFree = 0, kPass = 1;  // the tracks, as CheckItem names them

  void Describe(Fields& fields) override;

  void SetList(int id, int freeItemType, int freeParam, int freeNum, bool checkB0, int bpItemType, int bpParam,
               int bpNum, bool checkB1, bool bpBuyB, int gemNum);
  static Sprite LoadSprite(OV::Data::RewardType type, int param);  // empty for goods the pass does not picture
  static void SetImgSize(int type, Image* image);
  void UnlockBpItem(bool b);  // b: the pass is bought
  void SetActiveItem(bool b);
  void CheckItem(int type);
  void AnimationUnlockBarStart();
  void HideUnlockBar();
  static void GetItem(OV::Data::RewardType type, Vec2 from);
  int GetId() const { return myId; }

  void OnFreeItem();
  void OnBattlePassItem();
  void OnUnlockGem();
  void OnFreeItemRes(int err, const std::string& data);
  void OnBattlePassItemRes(int err, const std::string& data);

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  Routine AnimationMoveBar();
  bool IsReached() const;
  void Claim(int type);
  void OnClaimed(int type, int err);
  static Tween Pulse(Node* icon);
  static Tween Glow(Image* glow);

  Handle<Node> freeItem, battlePassItem, imgFreeCheck, imgBpCheck, imgLock, battleNumObj, unlockBar;
  Handle<Image> freeItemImg, freeWhiteBox, battlePassItemImg, battlePassWhiteBox;
  Handle<Text> freeTxt, vipTxt, battleNumber, gemNumtxt;

  int myId = 0;
  int freeItemNum = 0, bpItemNum = 0;  // the reward types
  int unlockGem = 0;
  bool bpPassItemLockB = true;
  bool barMoving = false;
  bool claiming = false;  // a claim is on its way, so a second tap sends nothing
  Tween seqFree, seqFree1, seqBp, seqBp1;
};
