/*
 * Fills the card of a club or a ball. The base class looks the item up by kind and id and draws
 * what both kinds share, then hands the item to the subclass for its own figures. After a level-up
 * the same item is looked up again by the stored id, so the gains come from the data as it is
 * then.
 */
#include "screens/bag/StatCard.h"

#include "data/Account.h"
#include "engine/ui/Pips.h"
#include "engine/ui/Ui.h"
#include "screens/bag/StatLine.h"

REGISTER_COMPONENT(ClubDetailInfo);
REGISTER_COMPONENT(BallDetailInfo);

namespace {

using namespace OV::Data;

constexpr float kMostBars = 100;  // whatever figure a server sends

// Empty at the top level, which StatLine::Show turns into a dash.
std::optional<float> Next(const Item& item, float value) {
  return item.isMaxLevel() ? std::nullopt : std::optional(value);
}

}  // namespace

void StatCard::Describe(Fields& fields) {
  fields.FIELD(nameTxt).FIELD(lvTxt).FIELD(gaugeTxt).FIELD(thumImg).FIELD(cardImg).FIELD(gaugeImg).FIELD(starPanel);
  fields.FIELD(equiped).FIELD(whiteImg).FIELD(fxUpgrade);
}

void StatCard::SetInfo(int id, bool bEquiped) {
  const Item* item = FindItem(kind, id);
  // An unknown id leaves both the card and itemId as they were, so a later level-up effect still
  // belongs to the item on show.
  if (!item) return;
  itemId = id;
  nameTxt->SetText(item->name());
  thumImg->sprite = ItemPicture(SpriteKindOf(kind), id);
  cardImg->sprite = CardFrame(item->grade);
  starPanel->SetCount(item->grade);
  lvTxt->SetText(item->level);
  ShowPieces(*gaugeTxt, *gaugeImg, *item);
  equiped->SetActive(bEquiped);
  fxUpgrade->SetActive(!bEquiped && HasPiecesToLevelUp(*item));
  ShowFigures(*item);
}

void StatCard::ShowLevelUpFx() {
  FlashLevelUp(*thumImg->node->Parent(), *whiteImg, 1.1f);
  if (const Item* item = FindItem(kind, itemId)) ShowGains(*item);
}

void ClubDetailInfo::Describe(Fields& fields) {
  StatCard::Describe(fields);
  fields.FIELD(accuracy).FIELD(guideline).FIELD(accurancyPanel).FIELD(guideLinePanel).FIELD(bar);
}

void ClubDetailInfo::ShowFigures(const Item& item) {
  const auto& club = static_cast<const GolfClub&>(item);
  accuracy->Show(club.accuracy, Next(club, club.accuracy_next), Account::clubUnlockAccuracy);
  guideline->Show(club.guideline, Next(club, club.guideline_next), Account::clubUnlockGuide);
  ShowBars(*accurancyPanel, club.accuracy);
  ShowBars(*guideLinePanel, club.guideline);
}

void ClubDetailInfo::ShowBars(Node& panel, float value) const {
  // The loop counts the panel's children, so the old bars have to go first. A value of 3.5 gives
  // four bars, because 3 is still below 3.5; zero or less gives none, and 250 stops at 100.
  panel.DestroyChildren();
  while (static_cast<float>(panel.ChildCount()) < std::min(value, kMostBars)) bar.Instantiate(&panel);
}

void ClubDetailInfo::ShowGains(const Item& item) {
  const auto& club = static_cast<const GolfClub&>(item);
  accuracy->ShowGain(club.accuracy_increase);
  guideline->ShowGain(club.guideline_increase);
}

void BallDetailInfo::Describe(Fields& fields) {
  StatCard::Describe(fields);
  fields.FIELD(accuracy);
}

void BallDetailInfo::ShowFigures(const Item& item) {
  const auto& ball = static_cast<const GolfBall&>(item);
  accuracy->Show(ball.increase_accu, Next(ball, ball.increase_accu_next), Account::ballUnlockAccuracy);
}

void BallDetailInfo::ShowGains(const Item& item) {
  accuracy->ShowGain(static_cast<const GolfBall&>(item).increase_accu_increase);
}
