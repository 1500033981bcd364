/*
 * Reports a finished tour to the server and then reveals its result step by step. Open sends the
 * report, OnBattleEnd takes the answer and queues OnResult on the main thread, and OnResult shows
 * the figures, gold, level-up, records and boxes in that order. The figures come from the static
 * TourResult, so they are read only after the server has answered. TourBoxReward is one box,
 * marked silently by Set or with sound and motion by GetPlay.
 */
#include "play/ui/TourResultPopup.h"

#include <algorithm>

#include "data/MatchResults.h"
#include "data/Tour.h"
#include "net/api/Tour.h"
#include "net/match/NetworkManager.h"
#include "play/ui/Display.h"
#include "play/ui/InGameResultPanel.h"
#include "shell/hub/LobbySprites.h"

using namespace Display;
using namespace OV::Data;

REGISTER_COMPONENT(TourBoxReward);
REGISTER_COMPONENT(TourResultPopup);

namespace {

constexpr float kSlide = 0.15f;  // seconds for a row to slide in
constexpr float kPop = 0.2f;

std::string Holes(int count) { return Format("{0} {1}", count, Localized("Ingame_Lang", "HOLE")); }

}  // namespace

void TourBoxReward::Describe(Fields& fields) { fields.FIELD(checkobject).FIELD(boxImage).FIELD(countLabel); }

void TourBoxReward::Init(int count, int boxId) {
  countLabel->SetText(count);
  boxImage->sprite = LobbySprites::LoadThumSprite(SpriteKind::SpriteChestSmall, boxId);
}

void TourBoxReward::Set(bool isCheckd) {
  // False changes nothing; it does not take an earlier mark off.
  if (!isCheckd) return;
  checkobject->SetActive(true);
  boxImage->color = {1, 1, 1, 0.5f};
}

void TourBoxReward::GetPlay() {
  GameSoundController::PlayEffect("reward");
  ScaleIn(checkobject, 2, 0.2f);
}

void TourResultPopup::Describe(Fields& fields) {
  fields.FIELD(titleText).FIELD(topObj).FIELD(topObj2).FIELD(bottomObj);
  fields.FIELD(holeLabel).FIELD(prevHoleLabel).FIELD(bestHoleLabelObj);
  fields.FIELD(ballCountLabel).FIELD(prevballCountLabel).FIELD(bestLabelObj);
  fields.FIELD(prizeLabel).FIELD(bonusPrizeLabel).FIELD(tourBoxRewards).FIELD(confirmBTN);
}

void TourResultPopup::Open() {
  // Hidden until OnResult brings it in, so the player can't confirm before the result has been
  // shown.
  confirmBTN->SetActive(false);
  SetActive(true);
  const GameManager& match = Match();
  // The index counts from 0: in a tour of 9 holes the last one has index 8.
  const bool reachedTheEnd = match.StageMAX == match.worldShipStageIndex + 1;
  // A tour played to its last hole is named in the title; one that ended on a failed hole is not.
  titleText->SetText(reachedTheEnd && Tour::currentTour
                         ? Localized("Ingame_Lang", "FINALRESULT_TOUR", Tour::currentTour->chapter)
                         : Localized("Ingame_Lang", "FINALRESULT"));
  OV::Http::Tour::EndGame(Guard(&TourResultPopup::OnBattleEnd));
}

// A refused report shows its error and leaves, rather than revealing the figures of an earlier game.
void TourResultPopup::OnBattleEnd(int err, const std::string&) {
  if (err > 0) return inGameResultPanel->ShowReportError(err);
  // OnResult changes the scene over several frames, so it is started from the main thread's queue
  // and not from inside the reply.
  NetworkManager::Instance()->AddMainThreadStuff(Guard([this] { Start(OnResult()); }));
}

Routine TourResultPopup::OnResult() {
  holeLabel->SetText(Holes(TourResult::resultHole));
  prevHoleLabel->SetText(Holes(TourResult::recordHole()));
  ballCountLabel->SetText(TourResult::resultBallCount);
  prevballCountLabel->SetText(Format("{0}", TourResult::recordBallCount()));
  prizeLabel->SetText(Format("{0}", TourResult::reward));
  bonusPrizeLabel->SetText(Format("{0}", TourResult::rewardBonus));

  // A first tour has two boxes; the popup never marks more boxes than it has.
  const TourInfo* tour = Tour::currentTour;
  const int shown = tour && tour->chapter == 1 ? 2 : kBoxes;
  for (int i = 0; i < kBoxes; ++i) {
    tourBoxRewards[i]->SetActive(i < shown);
    // Both lists are read up to shown, so a tour's data needs at least 2 entries in chapter 1 and
    // 4 in later ones. Without a current tour the boxes show but are not filled.
    if (i < shown && tour) tourBoxRewards[i]->Init(tour->Add_reward()[i], tour->Boxes()[i]);
  }
  // The number of boxes earned before this game, held to what is on screen: 3 on a first tour
  // becomes 2.
  const int before = std::clamp(TourResult::rewardChestCountBefore(), 0, shown);
  // Marked before the panels slide in, so old boxes appear already checked and only new ones play.
  for (int i = 0; i < before; ++i) tourBoxRewards[i]->Set(true);

  SlideTo(topObj, 0, kSlide);
  SlideTo(topObj2, 0, kSlide);
  co_await Seconds(0.6f);
  SlideTo(bottomObj, 0, kSlide);
  co_await Seconds(0.7f);

  const int gold = TourResult::reward + TourResult::rewardBonus;
  inGameResultPanel->CoinEvent(gold, bottomObj->Position());
  // The records and new boxes wait until the level-up step is over.
  co_await inGameResultPanel->LevelUpStep();

  // More holes is a record, but fewer balls is one; equalling either shows no mark.
  if (TourResult::resultHole > TourResult::recordHole()) PopIn(bestHoleLabelObj, kPop);
  if (TourResult::resultBallCount < TourResult::recordBallCount()) PopIn(bestLabelObj, kPop);

  const int earned = std::min(TourResult::rewardChestCount, shown);
  // With 1 box before and 3 now, boxes 1 and 2 play, 0.1 s apart. With nothing new, the loop does
  // not run.
  for (int i = before; i < earned; ++i) {
    tourBoxRewards[i]->GetPlay();
    co_await Seconds(0.1f);
  }
  co_await Seconds(1);

  // Comes in before the gold is counted up, so the player need not wait for the count.
  PopIn(confirmBTN, kPop);
  co_await inGameResultPanel->CoinLabelStep(gold);
}
