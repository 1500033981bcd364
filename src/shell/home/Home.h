#pragma once
// The lobby's home page: the chest slots, the ways into every mode, the inbox, the day's freebies and their badges.

#include <array>

#include "engine/ui/Sprite.h"

class Button;
class Image;
class SlotChest;
class Text;

class Home : public Component {
 public:
  std::array<Handle<SlotChest>, 4> chestList;

  void Describe(Fields& fields) override;

  Handle<SlotChest> Slot(int slotId) const;  // from 1; empty for no such slot

  // Opens the first of the day's popups that is due, unless one is open. During a reveal it waits for ResumeHomePopups.
  void OpenHomePopups();
  void ResumeHomePopups();

  // Redrawing, for the screens that change what it shows.
  void SetSlotList();
  void SetRewardBtnLabel();
  void SetChapterInfo();
  void SetProfileThum();
  void SetDailyMissionBanner();
  void SetFreeChestIcon(bool canOpenB);
  void InitButtons();
  void UpdateAlarm();
  void UpdateBattlePassAlarm();

  // Its buttons.
  void OnFreeChestRelease();
  void OnFreeRewardRelease();
  void OnDaliyMissionRelease();
  void OnGiftRelease();
  void OnMailRelease();
  void OnOptionRelease() { OnMailRelease(); }
  void OnProfileRelease();
  void OnEnterPVP();
  void OnEnterChampionship();
  void OnEnterTourPage();
  void OnEnterLuckyShot();
  void OnEnterBattlePass();
  void OnNoAds();
  void OnTourLocked();
  void OnChampionshipLocked();

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void AnimateGlints();
  void UpdateFreeChest();
  void SetBattlePassBtn();
  void SayWhenModeOpens(const char* tile, const char* modeKey);

  Handle<Image> myProfile, freeChest, dailyGaugeImg, battleGauge;
  Handle<Text> nickTxt, freeChestTxt, tourText, battleGaugeTxt, battleNumTxt, openTimeTxt;
  Handle<Node> freeChestFx, btn_free, btn_ad, labelFree, dailyFxImg;
  Handle<Node> battlePassGauge, battleNumberCheck, battleMoveIcon;
  Handle<Node> btnChampionship, btnTour, lockedModes, btnNoAds;
  Handle<Button> btn_battlepass;
  Handle<Image> alarmDaily, alarmGift, alarmMail, battlePassAlarmImg;
  Handle<Image> animatorObj, bpAnimatorObj;
  std::vector<Sprite> aniSprites;

  int srNum = 0;  // the glints' next frame
  float timerNum = 0;
  bool chainIsOwed = false;
};
