#pragma once
// The result screen. It judges and reports a head-to-head match and reveals what that earned; a tour or the
// championship has a panel of its own, which borrows this one's counters and chest. Every way out ends in the boot
// scene. The source is split into the verdict (InGameResultPanel.cpp) and what follows it
// (InGameResultPanelRewards.cpp).

#include <string>
#include <vector>

#include "engine/scene/Node.h"

class BasePlayer;
class ChestShelf;
class Image;
class LevelUpResultPanel;
class NewChapterResultPanel;
class RankChange;
class RankDownUI;
class Text;
class TourResultPopup;
class WorldResultPanel;

// What decides a head-to-head match.
struct MatchOutcome {
  struct Side {
    int strokes = 0;
    bool hasShot = false;  // in the shoot-out
    float distance = 0;    // from its target
  };
  Side player, rival;
  bool isShootOut = false, isRealTime = false;
  bool playerGaveUp = false, rivalGaveUp = false, rivalLost = false;

  bool IsWin() const;
  bool EndedEarly() const { return playerGaveUp || (isRealTime ? rivalLost : rivalGaveUp); }
};

class InGameResultPanel : public Component {
 public:
  bool isWin = false;
  bool IsClear = false;    // the win has been shown
  bool IsLevelUp = false;  // the experience has crossed a level

  void Describe(Fields& fields) override;

  void Open();
  void ShowReportError(int err);  // and leaves, with no rewards

  // The counters.
  void CoinEvent(int getcoin, Vec3 beginpos);
  Routine LevelUpStep();
  Routine CoinLabelStep(int coin);
  void CountGems(int gems);
  void CountGemsByFrame(int gems);  // one a frame, the first at once

  // The way out: a chest, a new tour, a new stadium.
  void OnClickTapToContinue();
  void OpenChest();  // the championship's
  void OnClickChest();
  void NewTourPopup();
  void NewChapterPopup();
  void SpecialRewardCheck();

  // A gift of gems in place of the verdict.
  void TutorialInit();
  Routine TutoOnResult();
  Routine RainGems(int gems);

 private:
  struct Card {
    Handle<Text> name, level, score;
    Handle<Image> portrait, flag;
    Handle<Node> scoreBall, winner;
    Handle<Node> golferStand, clubStand, ballStand;  // on the podium

    void Describe(Fields& fields);
    void Fill(const std::string& nick, int accountLevel, const std::string& country) const;
    void Seat(BasePlayer& golfer) const;
  };

  void FindPanels();
  void Init();
  void FillTopBar();
  void WorldShipInit();
  void NormalGameInit();
  void openSeq();
  void SlideScores(float apart, float seconds);
  void OnBattleEnd(int err, const std::string& data);
  Routine OnResult();
  void PlayerWin();
  void PlayerLose(bool rivalToo);
  void ShowBonus();
  Routine FillBar(float from, float to, float seconds);
  Routine StepGems(std::uint64_t before, int gems);
  bool DropChest(int slotId);
  Routine chestShow();
  Routine chestClickStep();
  void GoOn();
  void Announce(int number, bool isTour);

  Card playerCard, rivalCard;
  std::vector<Handle<Node>> strokeUnits, yardUnits;
  Handle<Node> backdrop, resultPopup, pending, victory, defeat, tapTocontinue;
  Handle<Node> goldObj, prizeGoldObj, bonusGoldObj;
  Handle<Text> goldText, bonusGoldText;

  Handle<Text> levelLabel, expPlusLabel, gemLabel, coinLabel;
  Handle<Image> levelexpSlider;
  Handle<Node> levelUpFxObj, gemIcon, coinIcon, gemuiObj, coinObj;

  Handle<Node> chestPopupObj, chestGoNext, TutorialBox, tutorialPrizeBox;
  Handle<ChestShelf> chests;
  Handle<LevelUpResultPanel> levelUpResultPanel;
  Handle<NewChapterResultPanel> newChapterResultPanel;
  Handle<RankChange> rankChange;
  Handle<RankDownUI> rankDownUI;
  Handle<WorldResultPanel> worldResultPanel;
  Handle<TourResultPopup> tourResultPopup;

  MatchOutcome outcome;
  std::uint64_t goldBefore = 0, gemsCounted = 0;  // our own, since some reports already add the rewards to the account
};
