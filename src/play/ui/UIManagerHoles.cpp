// A hole's opening and its end.
#include "data/Chapter.h"
#include "data/Tour.h"
#include "engine/core/Log.h"
#include "foundation/effects/BillboardUI.h"
#include "net/match/PVPManager.h"
#include "play/director/AIPlayController.h"
#include "play/shot/BasePlayer.h"
#include "play/shot/CameraController.h"
#include "play/ui/Display.h"
#include "play/ui/HoleInBonus.h"
#include "play/ui/InGameResultPanel.h"
#include "play/ui/ItemPopup.h"
#include "play/ui/PlayScoreBoard.h"
#include "play/ui/TutorialTipPopup.h"
#include "play/ui/WindInformationPopup.h"
#include "play/ui/WindUI.h"

using namespace Display;

namespace {

constexpr float kBannerSeconds = 0.2f;

// With BannerOut, the banner crosses the screen in one direction: it enters from -kOffStage, rests
// at 0 and leaves towards +kOffStage.
void BannerIn(Node* banner) { SlideIn(banner, -kOffStage, 0, kBannerSeconds); }

void BannerOut(Node* banner) { SlideAway(banner, kOffStage, kBannerSeconds); }

}  // namespace

// The label is shrunk to nothing first, so that text from an earlier call stays hidden through the
// waits that come before READY.
void UIManager::StageReady() {
  _readyGoLabel->node->SetLocalScale(0);
  Start(StageReadyStep());
}

// The match can reach its result during any of these waits, so isOver is asked again after them.
// Leaving there keeps a finished match from being put back into Play or started.
Routine UIManager::StageReadyStep() {
  GameManager& match = Match();
  const auto isOver = [&match] { return match._GameStats == State::Result; };
  const Handle<PVPManager> link = PVPManager::Instance();

  if (match.CurrentRoundIndex == 0 && itemPopup->IsShowing() && !match.IsShootOut) {
    itemPopup->Show();
    co_await Seconds(2.4f);
  }
  // Both sides meet here: this one reports that it is ready, then looks each frame for the rival's
  // flag. The loop also ends when the match stops being PvP or reaches its result, so a rival who
  // never answers does not hold it once either happens.
  if (match.IsPvP) {
    link->StageReady();
    while (match.IsPvP && !isOver() && !link->rivalData.IsStageReady) co_await NextFrame();
  }
  if (isOver()) co_return;
  match.WindSetting();
  if (match.IsShootOut) {
    co_await AnnounceShootOut();
  } else {
    co_await Seconds(0.5f);
  }

  if (isOver()) co_return;
  if (windUI->IsActive() && !WindInformationPopup::WasRead()) ShowWindInformationPopup(true);
  match.GameReady();
  Call("READY", "readyswing");
  co_await Seconds(1.5f);

  if (isOver()) co_return;
  // The state becomes Play before GO appears, and the hole itself starts 0.31 seconds later. A
  // skip in between shows as ZoneLoading, which is why the state is tested again below.
  match._GameStats = State::Play;
  Call("GO", "ready");
  co_await Seconds(0.31f);

  if (isOver()) co_return;
  if (match._GameStats != State::ZoneLoading) {  // or the hole was skipped before it started
    TaptoStartBTN();
    if (!match.IsShootOut) ShowItemButtons(true);
    if (match.IsTutorial && AbilityItemBTN.at(0)->IsActive()) tutorialTip->Show();
  }
  co_await Seconds(1.31f);

  ShrinkAway(_readyGoLabel->node, 0.1f);
  co_await Seconds(0.11f);
  // The flag is cleared once it has served, so that the wait at the next hole needs a new signal
  // from the rival and does not pass on this one.
  if (link) link->rivalData.IsStageReady = false;
  if (match.IsPvP) AIPlayController::Instance->ShowAIThinkObject(true);
}

// StageReadyStep waits for this routine, but the routine does not wait for its own last slide, so
// the opening goes on while the banner is still leaving. The 2.5 seconds include the 0.3 of the
// slide in.
Routine UIManager::AnnounceShootOut() {
  SlideIn(_shootOutreadyGoLabel, -kOffStage, 0, 0.3f);
  co_await Seconds(2.5f);
  playScoreBoard->SetActive(false);
  rivalScoreBoard->SetActive(false);
  _CurrentRoundRootObj->SetActive(false);
  if (Match()._GameType != GameManager::GameType::LuckyShot) ShowTopBar(true);
  SlideAway(_shootOutreadyGoLabel, kOffStage, 0.3f);
}

void UIManager::Call(const char* key, const char* sound) {
  _readyGoLabel->SetText(Localized("Ingame_Lang", key));
  PopIn(_readyGoLabel->node, 0.3f);
  GameSoundController::PlayEffect(sound);
}

void UIManager::TaptoStartBTN() {
  Match().GameStart();
  ShowMainPanel(false);
}

void UIManager::OnClickReplay() {
  if (IsPlaying()) Match().GameReplay();
}

void UIManager::OnClickTutorialSkip() { Match().TutorialSkip(); }

// totalBefore leaves this hole out. With 7 before and 3 strokes, the label announces 3 and the
// score board later receives 10.
void UIManager::PlayerHoleEnd(int totalBefore, int strokes) {
  _holeinonLabelObj->SetText(Localized("Ingame_Lang", "HOLEIN_NUMBER", strokes));
  PopIn(_holeinonLabelObj->node, 0.3f);
  Start(GetHoleEndStep(totalBefore + strokes));
}

Routine UIManager::GetHoleEndStep(int total) {
  co_await Seconds(0.5f);
  // Reading the flag also clears it, so one first goal is not announced again at a later hole.
  ShowFirstGoalBonusLabel(std::exchange(Match().IsFirstGoal, false));
  co_await Seconds(1.1f);

  ShowInGamePlayerName(false);
  // This is read before the name is hidden, so that the name comes back after the celebration only
  // if it was showing, and only if the rival has not finished meanwhile.
  const bool rivalWasNamed = _rivalNameInGameUI->IsActive();
  ShowInGameRivalName(false);  // from the front, it would hang on the player's hat
  if (AIPlayController::Instance) AIPlayController::Instance->HideMarkerFromView(true);  // and so would its thinking
  CameraController::Instance->PlayerClearZone();
  GameSoundController::PlayEffect("joy");
  playScoreBoard->ShowDone(true);
  playScoreBoard->SetScore(total);
  co_await Seconds(3);

  ShrinkAway(_holeinonLabelObj->node, 0.2f);
  if (!Match().IsWorldShipStage && IsPlaying()) {
    ShowInGameRivalName(rivalWasNamed && !Match().isRivalFinish);
    if (AIPlayController::Instance) AIPlayController::Instance->HideMarkerFromView(false);
    Match().CameraRivalFollow();
    ShowLookIcon(!Match().isRivalFinish);
  }
  // This is set last and on both paths, since IsZoneMoveReady takes it to mean that the whole
  // display has run.
  playerStageEnd = true;
}

void UIManager::ShowFirstGoalBonusLabel(bool isFirst) {
  const OV::Data::TourInfo* tour = OV::Data::Tour::currentTour;
  const OV::Data::ChapterInfo* chapter = OV::Data::Chapter::currentChapter;
  // The amount comes from the tour in a world ship stage and from the chapter otherwise, and is 0
  // when there is no current one.
  const int amount = Match().IsWorldShipStage ? (tour ? tour->holein : 0) : (chapter ? chapter->first_holein : 0);
  GoalBonusUIObject->Open(isFirst, amount, amount);
}

void UIManager::RivalHoleEnd() { Start(GetRivalHoleEndStep()); }

Routine UIManager::GetRivalHoleEndStep() {
  BannerIn(_RivalFinishiedObj);
  co_await Seconds(0.3f);
  // The rival's running total does not yet hold this hole, so its strokes are added here: 8 before
  // and 4 now give 12.
  rivalScoreBoard->SetScore(Match().rivalTotalShotCount + Match()._rivalplayer->ShotCount);
  rivalScoreBoard->ShowDone(true);
  co_await Seconds(1);
  BannerOut(_RivalFinishiedObj);
  rivalStageEnd = true;
}

void UIManager::ShowRivalLost() {
  Log::Debug("ShowRivalLost");
  Start(GetRivalLostStep(_rivalLostObj));
}

void UIManager::ShowRivalSurrend() { Start(GetRivalLostStep(_rivalSurrendObj)); }

// The banner is taken by value because the routine outlives the call that started it; a reference
// could dangle across the wait.
Routine UIManager::GetRivalLostStep(Handle<Node> banner) {
  BannerIn(banner);
  co_await Seconds(1.3f);
  BannerOut(banner);
}

// A world ship stage does not wait for a rival's display; elsewhere both displays must have
// finished.
bool UIManager::IsZoneMoveReady() const { return playerStageEnd && (rivalStageEnd || Match().IsWorldShipStage); }

// Without this reset between holes, the flags of the last hole would make IsZoneMoveReady true at
// once.
void UIManager::StageUIReset() {
  playScoreBoard->ShowDone(false);
  rivalScoreBoard->ShowDone(false);
  playerStageEnd = rivalStageEnd = false;
}

void UIManager::Result(bool) {
  GameManager& match = Match();
  SlingReady(false);
  if (match.IsShootOut && match._rivalplayer)
    match._rivalplayer->node->SetPosition(match.rivalStartPosition->Position());
  matchOverlays->SetActive(false);
  inGameResultPanel->Open();
}
