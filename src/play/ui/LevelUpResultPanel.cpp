#include "play/ui/LevelUpResultPanel.h"

#include "data/MatchResults.h"
#include "play/ui/Display.h"
#include "play/ui/InGameResultPanel.h"

using namespace Display;

REGISTER_COMPONENT(LevelUpResultPanel);

void LevelUpResultPanel::Describe(Fields& fields) {
  fields.FIELD(RootObj).FIELD(LevelLabel).FIELD(coinPrizeObj).FIELD(CoinPrizeLabel).FIELD(prizeIcon);
  fields.FIELD(coinObject).FIELD(coinIcon).FIELD(gemObject).FIELD(gemIcon);
}

void LevelUpResultPanel::SetLevel(int level) { LevelLabel->SetText(level); }

void LevelUpResultPanel::OnEnable() {
  using namespace OV::Data;
  const RewardInfo& reward = Match().IsWorldShipStage ? TourResult::levelReward : BattleResult::levelReward;
  Start(StartShow(reward.num, reward.type == RewardType::Gold));
}

Routine LevelUpResultPanel::StartShow(int count, bool isGold) {
  const Node* icon = isGold ? coinObject : gemObject;
  prizeIcon->sprite = icon->Get<Image>()->sprite;
  CoinPrizeLabel->SetText(count);
  ScaleIn(RootObj, 4, 0.3f);
  GameSoundController::PlayEffect("show_levelup");
  co_await Seconds(2);
  FlyIcons(icon, count, coinPrizeObj->Position(), isGold ? coinIcon : gemIcon);
  if (count > 0) GameSoundController::PlayEffect(isGold ? "uicoin" : "gem");
  co_await Seconds(1);
  // Gems of the level are counted in, or the top bar would end short of what the player holds; gold of the level is
  // counted with the match's gold.
  if (!isGold) Hud().inGameResultPanel->CountGems(count);
  co_await Seconds(0.5f);
  SetActive(false);
}
