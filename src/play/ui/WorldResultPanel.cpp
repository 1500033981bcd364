/*
 * Reports a finished championship game, reveals its figures row by row and leads on to the chest.
 * SetUp runs from OnCreate: it fills in the local figures, parks the rows off stage and sends the
 * report. OnBattleEnd swaps in the server's figures and starts OnResult, which slides the rows in,
 * marks a record and brings up the button. Confirm then shows the reward popup if there is a
 * chest, and its callback opens the chest on the match result panel.
 */
#include "play/ui/WorldResultPanel.h"

#include <cmath>

#include "data/Box.h"
#include "data/Reward.h"
#include "net/api/Championship.h"
#include "net/match/NetworkManager.h"
#include "play/ui/Display.h"
#include "play/ui/InGameResultPanel.h"
#include "play/ui/WorldTimerLabel.h"
#include "screens/ranking/ChampionshipRankItem.h"
#include "shell/hub/LobbySprites.h"

using namespace Display;
using namespace OV::Data;

REGISTER_COMPONENT(WorldRewardPopup);
REGISTER_COMPONENT(WorldResultPanel);

namespace {

constexpr float kSlide = 0.2f;  // seconds for a row to slide in

// "5 HOLE", as the season table and the tour write it.
std::string Holes(int count) { return Format("{0} {1}", count, Localized("Ingame_Lang", "HOLE")); }

}  // namespace

void WorldRewardPopup::Describe(Fields& fields) {
  fields.FIELD(popupObj).FIELD(resourceObj).FIELD(resourceIcon).FIELD(resourceCountLabel).FIELD(boxObj).FIELD(boxImage);
  fields.FIELD(boxName).FIELD(sprites).FIELD(luckyshotFXCameraZoneObj).ACTION(Confirm);
}

void WorldRewardPopup::Open(Action cb) {
  SetActive(true);
  GameSoundController::PlayEffect("popup");
  PopIn(popupObj, 0.2f);
  callback = std::move(cb);
}

// Only a chest uses param, as the id for its picture and name, and only gold and gems use num.
// Other types leave both groups as they were.
void WorldRewardPopup::SetReward(int type, int num, int param) {
  luckyshotFXCameraZoneObj->SetActive(true);
  switch (static_cast<RewardType>(type)) {
    case RewardType::Box:
      boxImage->sprite = LobbySprites::LoadThumSprite(SpriteKind::SpriteChestSmall, param);
      if (boxName) boxName->SetText(ChestName(param));
      resourceObj->SetActive(false);
      boxObj->SetActive(true);
      break;
    case RewardType::Gold:
    case RewardType::Gem:
      // The comparison serves as the index: gold gives 1 and gems 0, the order in which sprites
      // holds them.
      resourceIcon->sprite = sprites[type == static_cast<int>(RewardType::Gold)];
      resourceCountLabel->SetText(num);
      resourceObj->SetActive(true);
      boxObj->SetActive(false);
      break;
    default: break;
  }
}

void WorldRewardPopup::Confirm() {
  // The callback is emptied before it runs, so a second tap while the popup shrinks finds nothing
  // to call.
  if (const Action confirmed = std::exchange(callback, {})) confirmed();
  ShrinkAway(popupObj, 0.1f, node);
}

void WorldResultPanel::Describe(Fields& fields) {
  fields.FIELD(holeLabel).FIELD(ballCountLabel).FIELD(timeLabel).FIELD(prevballCountLabel).FIELD(prevTimeLabel);
  fields.FIELD(bestLabelObj).FIELD(timebestLabelObj).FIELD(newRecoredObj);
  fields.FIELD(topObj).FIELD(middleObj).FIELD(bottomObj).FIELD(coinLabel).FIELD(confirmBTN).FIELD(myRankItem);
  fields.FIELD(rewardPopup);
  fields.ACTION(Confirm);
}

void WorldResultPanel::Open() { SetActive(true); }

void WorldResultPanel::OnCreate() { SetUp(); }

void WorldResultPanel::SetUp() {
  const GameManager& match = Match();
  const Championship::RankingInfo& best = Championship::Ranking::myRank;
  confirmBTN->SetActive(false);
  holeLabel->SetText(Holes(match.worldShipStageIndex == 0 ? 0 : match.worldShipStageIndex + 1));
  ballCountLabel->SetText(match.playerTotalShotCount);
  prevballCountLabel->SetText(Format("{0}", best.ball));
  timeLabel->SetText(WorldTimerLabel::TimeText(match.worldPlayTime));
  // The stored best is in milliseconds, whereas worldPlayTime above is in seconds.
  prevTimeLabel->SetText(WorldTimerLabel::TimeText(best.time / 1000.0));
  for (Node* row : {topObj.Get(), middleObj.Get(), bottomObj.Get()}) row->SetActive(true);
  // A duration of 0 puts the rows off stage at once, on alternate sides, ready for OnResult to
  // slide them to 0.
  SlideTo(topObj, -kOffStage, 0);
  SlideTo(middleObj, kOffStage, 0);
  SlideTo(bottomObj, -kOffStage, 0);
  coinLabel->SetText(match.AddCoinCount);
  // Copied before the report goes out, so that the record test still has the earlier best should
  // myRank change with the answer.
  beforRankingInfo = best;
  OV::Http::Championship::EndGame(Guard(&WorldResultPanel::OnBattleEnd));
}

// A refused report shows its error and leaves, rather than revealing the figures of an earlier game.
void WorldResultPanel::OnBattleEnd(int err, const std::string&) {
  // OnResult isn't started on this path, so the rows stay off stage and the confirm button stays
  // hidden.
  if (err > 0) return inGameResultPanel->ShowReportError(err);
  holeLabel->SetText(Holes(ChampionshipResult::resultHole));
  ballCountLabel->SetText(ChampionshipResult::resultUsedBall);
  timeLabel->SetText(WorldTimerLabel::TimeText(ChampionshipResult::resultTime / 1000.0));
  if (myRankItem) {
    const Championship::RankingInfo& mine = Championship::Ranking::myRank;
    myRankItem->SetInfo(mine.rank, mine.profileThum, mine.nick, mine.country_code, mine.level, 0, &mine);
  }
  NetworkManager::Instance()->AddMainThreadStuff(Guard([this] { Start(OnResult()); }));
}

// The server's count of holes decides, so that a game that cleared every hole can beat a record too.
bool WorldResultPanel::IsNewRecord(int hole, int balls, double seconds, const Championship::RankingInfo& before) {
  if (hole > before.hole) return true;
  // On equal holes, fewer balls or a shorter time is enough. With 5 holes each, 20 balls against
  // 18 and 61.2 s against 61500 ms, the time wins, as 61200 is less. An earlier time of 0 counts
  // as beaten, but a game of 0 holes can't win here.
  return hole == before.hole && hole != 0 && (balls < before.ball || seconds * 1000 < before.time || before.time == 0);
}

Routine WorldResultPanel::OnResult() {
  for (Node* row : {topObj.Get(), middleObj.Get(), bottomObj.Get()}) {
    // A row takes 0.2 s to arrive and the next starts after a full second, so the record marks
    // come about 3 s after the first row sets off.
    SlideTo(row, 0, kSlide);
    co_await Seconds(1);
  }
  const GameManager& match = Match();
  if (IsNewRecord(ChampionshipResult::resultHole, match.playerTotalShotCount, match.worldPlayTime, beforRankingInfo)) {
    GameSoundController::PlayEffect("star");
    for (Node* mark : {bestLabelObj.Get(), timebestLabelObj.Get(), newRecoredObj.Get()}) PopIn(mark, 0.2f);
  }
  // Not before the reveal: the chest to confirm is known only once the report has been answered.
  PopIn(confirmBTN, 0.2f);
}

void WorldResultPanel::Confirm() {
  // Hidden first, so that a second tap can't open the chest twice.
  confirmBTN->SetActive(false);
  const int chestId = Reward::chestId;
  // Without a chest id there is no prize to show, and the flow goes straight to the match result
  // panel.
  if (chestId <= 0) return inGameResultPanel->OpenChest();
  rewardPopup->Open(Guarded(inGameResultPanel.Get(), [panel = inGameResultPanel] { panel->OpenChest(); }));
  rewardPopup->SetReward(static_cast<int>(RewardType::Box), 1, chestId);
}
