/*
 * Reports a finished match. Open fills the top bar and then splits: a world ship stage hands over
 * to one of two other panels, while any other match fixes its result in outcome, fills both cards,
 * seats the golfers on the podium and reports the end to the server. The answer arrives in
 * OnBattleEnd, which queues OnResult for the main thread. That routine reveals the winner, then
 * goes through gold, level and rank in turn before it offers the tap to continue.
 */
#include "play/ui/InGameResultPanel.h"

#include "data/Account.h"
#include "data/MatchResults.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "net/api/Chapter.h"
#include "net/match/NetworkManager.h"
#include "net/match/PVPManager.h"
#include "play/shot/Ball.h"
#include "play/shot/BasePlayer.h"
#include "play/shot/GolfBar.h"
#include "play/ui/ChestShelf.h"
#include "play/ui/Display.h"
#include "play/ui/LevelUpResultPanel.h"
#include "play/ui/NewChapterResultPanel.h"
#include "play/ui/ShootOutBallDistance.h"
#include "play/ui/TourResultPopup.h"
#include "play/ui/WorldResultPanel.h"
#include "screens/ranking/RankChange.h"
#include "screens/ranking/RankDownUI.h"
#include "shell/hub/LobbySprites.h"
#include "shell/popup/MessagePopup.h"

using namespace Display;

REGISTER_COMPONENT(InGameResultPanel);

using OV::Data::Account;
using OV::Data::BattleResult;

namespace {

constexpr float kAside = 1000;  // canvas units

// Copies the result out of the director at one moment. The verdict, the scores and the choice of
// what to hold back all read this copy, so they agree with each other even if the director's
// counts change later.
MatchOutcome OutcomeOf(const GameManager& match) {
  return {.player = {match.playerTotalShotCount, match._player->IsShot, match.playershootoutDistance},
          .rival = {match.rivalTotalShotCount, match._rivalplayer->IsShot, match.rivalshootoutDistance},
          .isShootOut = match.IsShootOut,
          .isRealTime = match.IsPvP,
          .playerGaveUp = match.IsSurrend == GameManager::kPlayerSurrendered,
          .rivalGaveUp = match.IsSurrend == GameManager::kRivalSurrendered,
          .rivalLost = NetworkManager::Instance()->_bLostOpponent};
}

// A shoot-out shows whole yards, with the fraction cut off: 9.9 yards reads 9. Two sides can
// therefore show the same number and still have a winner, as IsWin compares the full distances.
int ScoreOf(const MatchOutcome::Side& side, bool isShootOut) {
  return isShootOut ? static_cast<int>(side.distance / ShootOutBallDistance::kMetresPerYard) : side.strokes;
}

}  // namespace

// The lower number wins in both modes: fewer strokes, or the shorter distance in a shoot-out,
// where a side that has shot beats one that has not. A tie, such as 4 strokes each, is no win.
bool MatchOutcome::IsWin() const {
  const bool isAhead = isShootOut ? player.hasShot && (!rival.hasShot || player.distance < rival.distance)
                                  : player.strokes < rival.strokes;
  // In real time the player's own surrender outweighs everything, even a lost rival; without it, a
  // lost rival means a win whatever the scores say. Otherwise it is enough to be ahead or for the
  // rival to have given up.
  return isRealTime ? !playerGaveUp && (rivalLost || isAhead) : isAhead || rivalGaveUp;
}

void InGameResultPanel::Card::Describe(Fields& fields) {
  fields.FIELD(name).FIELD(level).FIELD(score).FIELD(portrait).FIELD(flag).FIELD(scoreBall).FIELD(winner);
  fields.FIELD(golferStand).FIELD(clubStand).FIELD(ballStand);
}

void InGameResultPanel::Card::Fill(const std::string& nick, int accountLevel, const std::string& country) const {
  name->SetPlainText(nick);
  level->SetText(Format("LV {0}", accountLevel));
  flag->sprite = LobbySprites::LoadThumSprite(SpriteKind::SpriteFlag, country);
}

// The golfer leaves the course for the podium, where its club and its ball are put on show beside it.
void InGameResultPanel::Card::Seat(BasePlayer& golfer) const {
  golfer.node->SetParent(golferStand, false);
  // A local position counts from the parent, so it is zeroed only after the golfer has moved to
  // the stand.
  golfer.node->SetLocalPosition(Vec3(0));
  golfer.StandPlayer(true);
  // A golfer with no bar, or with an index past the end of its list, gets no club on show, and its
  // own bar is left as it was.
  if (const GolfBar* bar = golfer.golfsticks; bar && bar->index < std::ssize(bar->golfsticks)) {
    bar->golfsticks.at(bar->index).Instantiate(clubStand);
    golfer.golfsticks->SetActive(false);
  }
  Ball& ball = *golfer._ballscript;
  ball.BallStop();
  // Only the look of the ball goes on show: its material is put on a mesh that already belongs to
  // the stand, and the ball itself is not moved there.
  if (const Mesh* look = ball.node->GetInChildren<Mesh>(true)) ballStand->Get<Mesh>()->SetMaterial(look->GetMaterial());
}

void InGameResultPanel::Describe(Fields& fields) {
  fields.FIELD(playerCard).FIELD(rivalCard).FIELD(backdrop).FIELD(resultPopup).FIELD(tapTocontinue);
  fields.FIELD(strokeUnits).FIELD(yardUnits).FIELD(pending).FIELD(victory).FIELD(defeat);
  fields.FIELD(goldObj).FIELD(prizeGoldObj).FIELD(goldText).FIELD(bonusGoldObj).FIELD(bonusGoldText);
  fields.FIELD(levelLabel).FIELD(levelexpSlider).FIELD(levelUpFxObj).FIELD(expPlusLabel);
  fields.FIELD(gemIcon).FIELD(gemLabel).FIELD(gemuiObj).FIELD(coinIcon).FIELD(coinLabel).FIELD(coinObj);
  fields.FIELD(chestPopupObj).FIELD(chests).FIELD(chestGoNext).FIELD(TutorialBox).FIELD(tutorialPrizeBox);
  fields.FIELD(levelUpResultPanel).FIELD(newChapterResultPanel);
  fields.ACTION(OnClickTapToContinue).ACTION(OnClickChest);
}

void InGameResultPanel::Open() {
  if (IsActive()) return;  // a match is reported once
  SetActive(true);
  GameSoundController::PlayEffect("humangroup");
  GameSoundController::PlayBGM();
  FindPanels();
  FillTopBar();
  Match().IsWorldShipStage ? WorldShipInit() : NormalGameInit();
}

// OnResult tests the two rank panels before it uses them, so a layout without them just skips that
// step.
void InGameResultPanel::FindPanels() {
  rankChange = node->GetInChildren<RankChange>(true);
  rankDownUI = node->GetInChildren<RankDownUI>(true);
  worldResultPanel = node->GetInChildren<WorldResultPanel>(true);
  tourResultPopup = node->GetInChildren<TourResultPopup>(true);
  newChapterResultPanel->inGameResultPanel = this;
}

void InGameResultPanel::FillTopBar() {
  levelLabel->SetText(Account::level);
  // A maxExp of 0 would divide by zero and draws a full bar instead. The cast keeps the fraction:
  // 30 of 120 fills 0.25, where whole-number division would give 0.
  levelexpSlider->fill = Account::maxExp > 0 ? static_cast<float>(Account::exp) / Account::maxExp : 1;
  // The totals are stored as they are drawn, so gemsCounted and goldBefore hold what the labels
  // showed when the panel opened.
  gemLabel->SetText(Counted(gemsCounted = Account::gem));
  coinLabel->SetText(Counted(goldBefore = Account::coin));
}

void InGameResultPanel::WorldShipInit() {
  resultPopup->SetActive(false);
  Match().ShowClearFX();
  if (Match()._GameType == GameManager::GameType::WorldShip) {
    // The way back to this panel is set before Open, so that the other panel has it from its first
    // step.
    worldResultPanel->inGameResultPanel = this;
    worldResultPanel->Open();
  } else {
    tourResultPopup->inGameResultPanel = this;
    tourResultPopup->Open();
  }
}

void InGameResultPanel::NormalGameInit() {
  const GameManager& match = Match();
  // The outcome has to be settled first, because Init reads it for the scores and units and
  // openSeq for the score balls. The report goes out last, when the podium already stands and can
  // fill the wait for the answer.
  outcome = OutcomeOf(match);
  isWin = outcome.IsWin();
  Init();
  openSeq();
  OV::Http::Chapter::BattleEnd(isWin, match.playerFirstGoalCount, match.AddCoinCount, match.playerGoalCount,
                               Guard(&InGameResultPanel::OnBattleEnd));
}

void InGameResultPanel::Init() {
  const auto& rival = PVPManager::Instance()->rivalData;
  playerCard.Fill(Account::nick, Account::level, Account::countryCode);
  rivalCard.Fill(rival.nick, rival.level, rival.countryCode);
  ShowPlayerPortrait(playerCard.portrait);
  ShowRivalPortrait(rivalCard.portrait);
  playerCard.score->SetText(ScoreOf(outcome.player, outcome.isShootOut));
  rivalCard.score->SetText(ScoreOf(outcome.rival, outcome.isShootOut));
  for (Node* unit : yardUnits) unit->SetActive(outcome.isShootOut);
  for (Node* unit : strokeUnits) unit->SetActive(!outcome.isShootOut);
}

void InGameResultPanel::openSeq() {
  backdrop->SetActive(true);
  playerCard.Seat(*Match()._player);
  rivalCard.Seat(*Match()._rivalplayer);
  SlideScores(kAside, 0.3f);
}

// Where the totals have decided, they are held back for a moment.
void InGameResultPanel::SlideScores(float apart, float seconds) {
  // openSeq passes 1000, which sends the player's ball to x -1000 and the rival's to 1000, and
  // OnResult passes 0 to bring both back. A shoot-out or a match that ended early skips both
  // calls, so its balls stay where the layout has them.
  if (outcome.isShootOut || outcome.EndedEarly()) return;
  SlideTo(playerCard.scoreBall, -apart, seconds, EaseType::EaseOutBack);
  SlideTo(rivalCard.scoreBall, apart, seconds, EaseType::EaseOutBack);
}

void InGameResultPanel::OnBattleEnd(int err, const std::string&) {
  // A positive code is an error and ends the sequence with a message. Otherwise the routine is
  // queued for the main thread instead of being started inside the callback, since it changes the
  // scene.
  if (err > 0) return ShowReportError(err);
  NetworkManager::Instance()->AddMainThreadStuff(Guard([this] { Start(OnResult()); }));
}

void InGameResultPanel::ShowReportError(int err) {
  // OnResult does not run after an error, so its tap to continue never appears; the message is
  // given that way on instead.
  Hud().OpenMessage(MessagePopup::ErrorText(err), [] { Hud().TaptoContinueBTN(); });
}

Routine InGameResultPanel::OnResult() {
  co_await Seconds(2);
  SlideScores(0, 0.1f);
  pending->SetActive(false);
  goldObj->SetActive(true);
  // The argument is true for a shoot-out in which neither side has shot. Both golfers then act out
  // a defeat, and neither card gets the winner's mark.
  isWin ? PlayerWin() : PlayerLose(outcome.isShootOut && !outcome.player.hasShot && !outcome.rival.hasShot);
  ShowBonus();
  GameSoundController::PlayEffect("winner");  // the crowd greets the end of the match, whoever won it
  co_await Seconds(1);

  // The sum grows in two steps. With a reward of 100, a bonus of 20 and a level reward of 50 in
  // gold, CoinEvent gets 120 and CoinLabelStep gets 170. The level's part is added only after
  // LevelUpStep has finished, and a reward of another type is left out.
  int gold = BattleResult::reward + BattleResult::rewardBonus;
  CoinEvent(gold, goldObj->Position());
  co_await LevelUpStep();
  if (IsLevelUp && BattleResult::levelReward.type == OV::Data::RewardType::Gold) gold += BattleResult::levelReward.num;

  Log::Debug(" To :{}  From:{}", BattleResult::rank_to, BattleResult::rank_from);
  // Rank 1 is the best, so a smaller number is a gain: from 120 to 100 gives 20, and from 100 to
  // 120 gives -20. A panel opens only if the change agrees with the result, so a loser who climbs
  // sees neither, and the tutorial counts as no change.
  const int placesGained = Match().IsTutorial ? 0 : BattleResult::rank_from - BattleResult::rank_to;
  if (isWin && placesGained > 0 && rankChange) {
    rankChange->SetActive(true);
    rankChange->SetInfo();
    co_await Seconds(3);
  } else if (!isWin && placesGained < 0 && rankDownUI) {
    rankDownUI->Open(placesGained);
  }
  // The tap is offered before the gold label's step is awaited, so the player need not sit through
  // it.
  tapTocontinue->SetActive(true);
  co_await CoinLabelStep(gold);
}

void InGameResultPanel::PlayerWin() {
  victory->SetActive(true);
  // The mark starts at three times its size and lands at 1, like a stamp.
  ScaleIn(playerCard.winner, 3, 0.3f);
  goldText->SetText(Counted(BattleResult::reward));
  Match()._player->JoyPlayer(false);
  Match()._rivalplayer->DefeatPlayer(false);
  Match().ShowClearFX();
  IsClear = true;
}

void InGameResultPanel::PlayerLose(bool rivalToo) {
  defeat->SetActive(true);
  // Only the prize is hidden. ShowBonus decides about the bonus without looking at the result, so
  // a loser can still be shown one.
  prizeGoldObj->SetActive(false);
  Match()._player->DefeatPlayer(false);
  if (rivalToo) return Match()._rivalplayer->DefeatPlayer(false);
  ScaleIn(rivalCard.winner, 3, 0.3f);
  Match()._rivalplayer->JoyPlayer(false);
}

void InGameResultPanel::ShowBonus() {
  // Without a bonus its parent is switched off, so whatever else stands in that row goes with the
  // amount.
  if (BattleResult::rewardBonus <= 0) return bonusGoldObj->Parent()->SetActive(false);
  bonusGoldText->SetText(Counted(BattleResult::rewardBonus));
  SlideIn(bonusGoldObj, kAside, 0, 0.3f, EaseType::EaseOutBack);
}
