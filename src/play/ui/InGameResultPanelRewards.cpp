// What follows the verdict: the counters, the chest, and whatever the match has opened.
#include "data/Account.h"
#include "data/Box.h"
#include "data/Championship.h"
#include "data/Chapter.h"
#include "data/Lists.h"
#include "data/MatchResults.h"
#include "data/Tour.h"
#include "engine/animation/Tween.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "play/ui/ChestShelf.h"
#include "play/ui/Display.h"
#include "play/ui/InGameResultPanel.h"
#include "play/ui/LevelUpResultPanel.h"
#include "play/ui/NewChapterResultPanel.h"
#include "services/Settings.h"

using namespace Display;

using namespace OV::Data;

namespace {

constexpr int kGoldPerCoin = 10, kMostCoins = 50;
constexpr int kCountedGold = 50, kGoldPerFrame = 4;  // the counter runs through so much, and then jumps
constexpr float kGemCountSeconds = 0.6f;
constexpr int kMostGemIcons = 30;
constexpr float kGemFlight = 1.15f;  // seconds until the first gem reaches the counter

}  // namespace

// One icon stands for ten gold, up to fifty: 250 gold sends 25 icons, 900 sends 50. Less than ten
// gold sends none, yet the sound still plays.
void InGameResultPanel::CoinEvent(int getcoin, Vec3 beginpos) {
  FlyIcons(coinObj, std::min(getcoin / kGoldPerCoin, kMostCoins), beginpos, coinIcon);
  if (getcoin > 0) GameSoundController::PlayEffect("uicoin");
}

// Account must still hold the level and experience from before the match, because the gain is
// added here. With 80 of 100 experience, a gain of 50 and a next bar of 200, the bar fills from
// 0.8 to 1, then from 0 to 30/200 = 0.15.
Routine InGameResultPanel::LevelUpStep() {
  const bool isTour = Match().IsWorldShipStage;
  const int gain = isTour ? TourResult::exp : BattleResult::exp;
  const int nextMaxExp = isTour ? TourResult::nextMaxExp : BattleResult::nextMaxExp;
  if (gain == 0 || Account::maxExp <= 0) co_return;  // the top level has no bar to fill

  expPlusLabel->SetText(Format("+{0}", gain));
  PopIn(expPlusLabel->node, 0.3f);
  const float total = gain + Account::exp, maxExp = Account::maxExp;
  if (total < maxExp) co_return co_await FillBar(Account::exp / maxExp, total / maxExp, 1);

  co_await FillBar(Account::exp / maxExp, 1, 0.7f);
  levelUpFxObj->SetActive(true);
  levelLabel->SetText(Account::level + 1);
  // The level goes in before the panel is activated, since activation starts its show.
  levelUpResultPanel->SetLevel(Account::level + 1);
  levelUpResultPanel->SetActive(true);
  // Without a size for the next bar the fill ends at full, which also avoids a division by zero.
  co_await FillBar(0, nextMaxExp > 0 ? (total - maxExp) / nextMaxExp : 1, 0.3f);
  IsLevelUp = true;
  // The level panel's show has waits of 3.5 seconds in all, so this one outlasts it.
  co_await Seconds(5);
}

// `seconds` is the time for the whole bar, and also how long this takes.
Routine InGameResultPanel::FillBar(float from, float to, float seconds) {
  // The fill moves at the speed of one whole bar per `seconds`: from 0.8 to 1 with 0.7 seconds it
  // arrives after 0.14 and then rests.
  for (float time = 0; time <= seconds; time += Clock::Delta()) {
    levelexpSlider->fill = Clamp01(MoveTowards(from, to, time / seconds));
    co_await NextFrame();
  }
  levelexpSlider->fill = Clamp01(to);
}

Routine InGameResultPanel::CoinLabelStep(int coin) {
  // A gain of 20 shows 5, 9, 13, 17 and 20 above the old gold; a gain of 500 climbs to 53 in 13
  // frames and then jumps to 500.
  for (int counted = 1; counted < std::min(coin, kCountedGold); counted += kGoldPerFrame) {
    coinLabel->SetText(Counted(goldBefore + std::min(counted + kGoldPerFrame, coin)));
    co_await NextFrame();
  }
  coinLabel->SetText(Counted(goldBefore + coin));
}

void InGameResultPanel::CountGems(int gems) {
  // The total moves on before the animation starts, so a further count begins where this one will
  // end, not at whatever the label shows at that moment.
  const std::uint64_t before = std::exchange(gemsCounted, gemsCounted + gems);
  Tween::Number(gemLabel, 0, gems, kGemCountSeconds,
                [label = gemLabel, before](float counted) { label->SetText(Counted(before + std::lround(counted))); });
}

// The steps run here, and not on the panel that asked for them, so that the count is finished even if that panel is
// shown again or hidden before the last gem.
void InGameResultPanel::CountGemsByFrame(int gems) {
  if (gems <= 0) return;
  Start(StepGems(std::exchange(gemsCounted, gemsCounted + gems), gems));
}

Routine InGameResultPanel::StepGems(std::uint64_t before, int gems) {
  for (int counted = 1; counted < gems; ++counted) {
    gemLabel->SetText(Counted(before + counted));
    co_await NextFrame();
  }
  gemLabel->SetText(Counted(before + gems));
}

void InGameResultPanel::OnClickTapToContinue() {
  if (!DropChest(BattleResult::boxSlotId)) GoOn();
}

void InGameResultPanel::OpenChest() {
  if (!DropChest(ChampionshipResult::rewardBoxId)) Hud().TaptoContinueBTN();
}

// Returns false before touching the screen when the slot is unknown or the shelf lacks its chest,
// so that the caller takes its own way on. After true, the way on runs through OnClickChest.
bool InGameResultPanel::DropChest(int slotId) {
  const BoxInfo* slot = Box::Get(slotId);
  if (!slot || !chests->Has(slot->boxId)) return false;
  tapTocontinue->SetActive(false);
  resultPopup->SetActive(false);
  backdrop->SetActive(true);
  chestPopupObj->SetActive(true);
  chests->Drop(slot->boxId);
  Start(chestShow());
  return true;
}

Routine InGameResultPanel::chestShow() {
  co_await Seconds(0.7f);
  if (Match().IsTutorial && !IsClear) PopIn(TutorialBox, 0.3f);
  co_await Seconds(0.3f);
  chestGoNext->SetActive(true);
}

void InGameResultPanel::OnClickChest() {
  chestGoNext->SetActive(false);
  chestPopupObj->SetActive(false);
  Start(chestClickStep());
}

Routine InGameResultPanel::chestClickStep() {
  chests->SendOff();
  co_await Seconds(1);
  Match().IsTutorial ? Hud().TaptoContinueBTN() : GoOn();
}

void InGameResultPanel::GoOn() {
  if (!Match().IsWorldShipStage) return NewChapterPopup();
  Log::Debug("NextTour: {}", TourResult::nextTour);
  TourResult::nextTour ? NewTourPopup() : Hud().TaptoContinueBTN();
}

// Leaves when no tour follows the current one. Otherwise the tour after the last available one is
// announced, number 4 after 3, or, if the list has no such entry, the chapter check gets its turn.
void InGameResultPanel::NewTourPopup() {
  const TourInfo* current = Tour::currentTour;
  if (!current || !FindBy(Tour::list, &TourInfo::chapter, current->chapter + 1)) return Hud().TaptoContinueBTN();
  const TourInfo* lastOpen = Tour::GetLastAvailable();
  if (!lastOpen || !Nth(Tour::list, lastOpen->chapter + 1)) return NewChapterPopup();
  Announce(lastOpen->chapter + 1, true);
}

void InGameResultPanel::NewChapterPopup() {
  // Account::level is still the old level here, as in LevelUpStep, so the level reached is one
  // above it.
  const ChapterInfo* opened = IsLevelUp ? Chapter::GetNewChapter(Account::level + 1) : nullptr;
  if (!opened || opened->isUnlocked) return SpecialRewardCheck();
  Announce(opened->chapter, false);
}

void InGameResultPanel::Announce(int number, bool isTour) {
  tapTocontinue->SetActive(false);
  newChapterResultPanel->Set(number, isTour);
  Restart(newChapterResultPanel->node);
  newChapterResultPanel->Init();
  Settings::SetInt(isTour ? "LastTour" : "LastChapter", number);
}

void InGameResultPanel::SpecialRewardCheck() { Hud().TaptoContinueBTN(); }

void InGameResultPanel::TutorialInit() {
  resultPopup->SetActive(false);
  FillTopBar();
  gemLabel->SetText(0);
  coinLabel->SetText(0);
}

Routine InGameResultPanel::TutoOnResult() {
  co_await Seconds(0.5f);
  // Set before the gems, because chestShow pops in the tutorial box only while this is false.
  IsClear = true;
  co_await RainGems(BattleResult::gem);
  tapTocontinue->SetActive(true);
  co_await Seconds(1);
}

// The gems that the match itself brought fly from the winnings into the counter, which counts them in.
Routine InGameResultPanel::RainGems(int gems) {
  // 45 gems send 30 icons but count as 45. The first wait lets an icon land before the counter
  // moves, and the last one holds the caller until the count is over.
  if (gems <= 0) co_return;
  FlyIcons(gemuiObj, std::min(gems, kMostGemIcons), tutorialPrizeBox->Position(), gemIcon);
  GameSoundController::PlayEffect("gem");
  co_await Seconds(kGemFlight);
  CountGems(gems);
  co_await Seconds(kGemCountSeconds);
}
