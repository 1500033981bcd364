#pragma once
// The roulette page, in the lobby and between the holes of a tour. It draws the eight prizes of a wheel, turns the
// wheel until it slows into the prize that the server has already chosen, and claims it, doubled after an ad if the
// player likes. A free spin is always followed by the offer of a gem spin on the same page; the page closes after that
// one.

#include <array>

#include "data/RewardType.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"

class Button;
class Image;
class Text;

// Where the wheel stops for a sector: a whole number of degrees, drawn fresh on every spin. Sector i lies around
// i x 45 degrees; the ranges are a little narrower than the sectors so that the pointer never rests on a spoke.
// Any other sector gives 0.
int SectorAngle(int sector);
// The wheel's turn, in degrees, `progress` (0 to 1) of the way through a spin that ends at `angle` after `extraTurns`
// whole turns (negative: clockwise on the screen).
float SpinTurn(float angle, float extraTurns, float progress);

class Spin : public Component {
 public:
  enum Kind { kWheel, kFree, kPremium };
  static constexpr int kSectors = 8;

  void Describe(Fields& fields) override;

  void SetInfo(int kindNum, Action cb);  // 0 the wheel, 1 the free spin, 2 the premium one; `cb` runs when it closes
  void SetBtnFree(bool isFree);          // the free start for true, the gem start for false

  // The page's buttons.
  void OnStartRelease();
  void OnGemStartRelease();
  void OnItemGet();
  void OnPlayAd();
  void OnClose();

  // What a test or a picture may read.
  int KindNum() const { return spinKindNum; }
  bool IsRolling() const { return rolling; }

  float frequency = 0.2f;  // of a spin's progress per second: a spin lasts 5 s
  float Speed = -5;        // whole turns before the prize

 protected:
  void OnFrame() override;

 private:
  void SetItem(int kind);
  void Roll(int num);
  Routine SpinRoutine();
  void StopRoll();
  void OpenPopup();
  void OnItemGetRes(int err, const std::string& data);
  void OnPlayAdRes(int err, const std::string& data);
  void Claim(bool twiceReward, void (Spin::*answer)(int, const std::string&));
  bool ShowClaimError(int err);
  void ShowMessage(const std::string& text);
  void ClosePopup();
  void RedrawTopBar();
  void SetLightSpeed(int state);
  void ShowLights();
  void KeepAmountsUpright(float turn);
  void SetStartable(bool startable);
  void ShowFor(Node* effect, float seconds);
  static bool InLobby();

  std::array<Handle<Node>, kSectors> items;
  std::vector<Handle<Image>> lightImgs;
  Handle<Node> spinObj, spinAllObj, btn1, btn2, bg2, spinCircle1, spinCircle2, labelBar, fxSpin, fxSpinSelect;
  Handle<Node> popupPanel, itemObj;
  Handle<Text> labelTxt, spinTxt, gemTxt, itemTitleTxt, itemTxt, itemNumTxt, itemExTxt, noThanksTxt;
  Handle<Image> itemImg;
  Handle<Button> btnStart, btnGemStart, btnCancel, getBtn, adBtn, noThanksBtn;
  std::string lampOn = "roulette/lamp_on", lampOff = "roulette/lamp_off";

  int spinKindNum = kFree;
  Action callback;
  int mySpinIdx = 0;
  OV::Data::RewardType myType = OV::Data::RewardType::None;
  int myNum = 0, myParam = 0;
  float Angle = 0;
  float time = 0;
  float lightTime = 0, lightSpeed = 0.7f;
  bool lightB = true;
  bool rolling = false;
  Tween titleIn, startIn;
  Vec3 wheelHome{};
  bool wheelHomeKnown = false;
};
