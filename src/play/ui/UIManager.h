#pragma once
// The display over a match: it owns every overlay and offers the director one operation for each visible change. It
// also runs a hole's opening (READY, GO) and its end. The source is split by what it does: switches and bars
// (UIManager.cpp), Holes, Items and Sling. Its layout is the template PlayDisplay.

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "play/ui/ItemButton.h"

class BillboardUI;
class GameScoreBoard;
class HoleInBonus;
class Image;
class InGameResultPanel;
class ItemPopup;
class LuckyShotPopup;
class LuckyShotRewardPopup;
class MessagePopup;
class PlayChestPopup;
class PlayScoreBoard;
class ShootOutBallDistance;
class Slider;
class Spin;
class StageStartTitlePopup;
class Text;
class TourPausePopup;
class TutorialPopup;
class TutorialTipPopup;
class WindInformationPopup;
class WindUI;
class WorldCharacterChangePopup;
class WorldPausePopup;
class WorldTimerLabel;

class UIManager : public Component {
 public:
  static inline Handle<UIManager> Instance;

  Handle<Node> _rectTransform;  // the canvas
  Handle<Node> _slingShotBoard;
  Handle<Image> _touchBallCont;
  Handle<Text> powerLevelLabel;  // over the sling while it is pulled
  Handle<PlayScoreBoard> playScoreBoard, rivalScoreBoard;
  Handle<GameScoreBoard> _GameScoreBoard;
  Handle<BillboardUI> _playerNameInGameUI, _rivalNameInGameUI;  // their nodes stand in the world
  Handle<ItemPopup> itemPopup;
  std::vector<Handle<ItemButton>> AbilityItemBTN, RouletteItemBTN;
  Handle<PlayChestPopup> playChestPopup;
  Handle<InGameResultPanel> inGameResultPanel;
  Handle<MessagePopup> messagePopup;
  Handle<Text> m_DevMapText, m_DevAngleText, m_DevAIText;  // shown only to developers

  bool playerStageEnd = false, rivalStageEnd = false;  // that golfer's hole-end display has finished
  bool isSpin = false;                                 // the roulette is open

  void Describe(Fields& fields) override;

  // Switches. Notices hide themselves after a moment.
  void SlingReady(bool on) { _slingShotBoard->SetActive(on); }
  void ShowMainPanel(bool on) { _mainPanel->SetActive(on); }
  void ShowPlayPanel(bool on) { _playPanel->SetActive(on); }
  void ShowReplayBTN(bool on) { _retryBTNObj->SetActive(on); }
  void ShowHandGuide(bool on) { _handGuideObj->SetActive(on); }
  void ShowTutoTextGuide(bool on) { _AccuTutorialObj->SetActive(on); }
  void ShowTutorialSkip(bool on) { tutorialSkipObj->SetActive(on); }
  void ShowMyLastBallLabel(bool on) { _MyLastBallLabel->SetActive(on); }
  void ShowRivalFinish(bool on) { _RivalFinishiedObj->SetActive(on); }
  void ShowMyUsedBallFinish(bool on) { _MyAllBallUseObject->SetActive(on); }
  void ShowTimeOut(bool on) { _TimeOutObject->SetActive(on); }
  void ShowTimer(bool on) { _TimerObject->SetActive(on); }
  void ShowLoadingUI(bool on) { _LoadingUIObject->SetActive(on); }
  void ShowLookIcon(bool on) { lookIconObject->SetActive(on); }
  void ShowBestLabel(bool on) { bestLabelObj->SetActive(on); }
  void ShowShootOut() { _shootOutTitleLabel->SetActive(true); }
  void ShowNetworkAlert() { wifiMissingAlert->SetActive(true); }
  void ShowInGamePlayerName(bool on);
  void ShowInGameRivalName(bool on);
  void ShowWorldCharacterChagneBTN(bool on);  // never in the tutorial

  // Names, bars and the clock.
  void SetNameRival(const std::string& name);
  void SetPlayerName(const std::string& name);
  void SetHoleRoundLabel(int number);
  void ShowHoleInformation(int current, int count);
  void InitTopBar(bool isHeadToHead);
  void ShowTopBar(bool on);
  void WorldStageLabel(int current, int count);
  void WorldTimeLabelUpdate(double seconds);
  void TimerUpdate(float fractionLeft);
  void TimerLabelUpdate(int secondsLeft);
  void ShowTimeLabel(bool on);

  // Wind.
  void ShowWindUI(bool show, Vec3 direction = Vec3(0), float power = 0);
  void ShowWindPowerAlert(Vec3 direction, float power, float angle);
  void ShowWindInformationPopup(bool show);

  // The shoot-out and the lucky shot.
  void ShowShootOutLabel(bool isPlayer, bool on);
  void ShootLabelUpdate(float playerMetres, float rivalMetres);
  void ShowLuckyShot();
  void ShowLuckyShotUI(bool on);
  void ShowLuckyShotRewardPopUP(int rewardType);
  void SetCountLabel(int count);

  // Popups.
  void OpenMessage(const std::string& text, Action onOk);
  void ShowTutorialPopup();
  void ShowSerrendPopup();
  void OnClickGamePause();
  void OnClickCharacterChange();
  void CharacterChangeClose();
  void OpenSpin(int kind);
  void CloseSpin();

  // A hole, from its opening to the end of the match.
  void StageReady();
  void TaptoStartBTN();
  void OnClickReplay();
  void PlayerHoleEnd(int totalBefore, int strokes);
  void RivalHoleEnd();
  void ShowFirstGoalBonusLabel(bool isFirst);
  bool IsZoneMoveReady() const;
  void StageUIReset();
  void ShowRivalLost();
  void ShowRivalSurrend();
  void Result(bool isClear);

  // Leaving.
  void TaptoContinueBTN();
  void OnResetBTN();
  void GDPROnclick();

  // The marker under the finger.
  void ShowTouchIcon(bool on);
  void TouchIconBegin();
  void TouchIconUpdate(int powerLevel);
  void TutoTouchIconUp(bool hasShot);
  void ShowPowerLevel(int level);  // of a pull that would shoot; 0 hides it
  // Lights the quarter where a pull shoots and says why this one does not. A hint given for `seconds` hides itself;
  // one given for 0 stays until it is changed.
  enum class PullHint { None, WrongWay, TooShort };
  void ShowPullHint(PullHint hint, float seconds = 0);

  // Items.
  void ShowItemButtons(bool on) { itemButtonRoot->SetActive(on); }
  void HideItemButtons(bool show, int count);
  void ShowRoulletItemButtons(bool show);
  void SetRoulletSkill(bool isFirst);
  void OnClickSuperBTN(ItemButton::Type type);
  void OnClickMagneticBTN(int flag);  // 1 for the magnet, 0 for the big one
  bool OnClickReShot();
  void ShowSuperBallIcon(bool show);
  void ShowItemUsePopup(ItemButton::Type type);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  Routine StageReadyStep();
  Routine AnnounceShootOut();
  void Call(const char* key, const char* sound);
  Routine GetHoleEndStep(int total);
  Routine GetRivalHoleEndStep();
  Routine GetRivalLostStep(Handle<Node> banner);
  void OnClickTutorialSkip();
  void ShowPortraits();
  void ItemsUpdate();
  std::size_t PrizeCount() const;

  int shownPowerLevel = 0;
  PullHint shownPullHint = PullHint::None;
  RoutineId pullHintTimer{};
  Handle<Node> slingZone, pullHint;
  Handle<Text> pullHintLabel;

  Handle<Node> matchOverlays;  // all that the result screen replaces
  Handle<Node> _mainPanel, _playPanel, _LoadingUIObject, _retryBTNObj, lookIconObject;
  Handle<Node> developerReadOuts, tutorialSkipObj, _handGuideObj, _AccuTutorialObj;

  Handle<Node> _TopBarTransform, normalTopbarObj, worldShipTopbarObj, _CurrentRoundRootObj, _TimerObject, countdown;
  Handle<Text> _stageHoleLabel, _TimerLabel;
  Handle<Image> _TimerSlider;  // a ring
  Handle<PlayScoreBoard> worldplayScoreBoard;
  Handle<WorldTimerLabel> worldTimerLabel;
  Handle<Slider> worldStageSlider;
  Handle<Text> worldStageNumLabel, worldStageLastHoleLabel;
  Handle<Node> worldStageHolBG, worldCharacterCHBTN, bestLabelObj;
  Handle<WindUI> windUI, windAlertUI;

  Handle<StageStartTitlePopup> _mainHolePopup;
  Handle<Text> _readyGoLabel, _holeinonLabelObj;
  Handle<HoleInBonus> GoalBonusUIObject;
  Handle<Node> _shootOutTitleLabel, _shootOutreadyGoLabel;
  Handle<ShootOutBallDistance> PlayershootOutBallDistance, RivalshootOutBallDistance;
  Handle<Node> _MyLastBallLabel, _MyAllBallUseObject, _TimeOutObject, wifiMissingAlert;
  Handle<Node> _RivalFinishiedObj, _rivalLostObj, _rivalSurrendObj;

  Handle<Node> itemButtonRoot, itemUsePopup, FXSuperBallObject;
  Handle<Text> itemUselabel;
  std::vector<Handle<Image>> usedItemIcons;

  Handle<TutorialPopup> tutorialPopup;
  Handle<TutorialTipPopup> tutorialTip;
  Handle<WindInformationPopup> windInformationPopup;
  Handle<Node> surrendObj;
  Handle<WorldCharacterChangePopup> worldCharacterChangePopup;
  Handle<TourPausePopup> tourPausePopup;
  Handle<WorldPausePopup> worldPausePopup;
  Handle<LuckyShotPopup> luckyShotPopup;
  Handle<LuckyShotRewardPopup> luckyShotRewardPopup;
  Handle<Text> luckyShotCountLabel;
  Handle<Spin> spin;
  std::vector<Handle<Node>> spinFXs;

  bool livesMoved = false;  // out of the way of the championship's clock
};
