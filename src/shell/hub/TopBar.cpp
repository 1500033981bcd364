/*
 * Copies the account's balances, level and stamina into labels and gauges. Redraw sets everything
 * at once, while OnFrame moves the gem and coin counters towards their balances in shrinking steps
 * once StartCounting has released them. When both have arrived the counters freeze again, so a
 * later change of balance needs another StartCounting or Redraw to show.
 */
#include "shell/hub/TopBar.h"

#include "data/Account.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/hub/MainUIManager.h"

REGISTER_COMPONENT(TopBar);

using OV::Data::Account;

namespace {

constexpr double kCatchUp = 0.4;  // of the difference, each frame
constexpr std::int64_t kNearEnough = 3;
constexpr std::uint64_t kMostShown = 999'999'999'999'999;  // a double still counts in ones here

// The cap comes before the cast, so that a huge unsigned balance can't turn into a negative
// number.
std::int64_t Shown(std::uint64_t balance) { return static_cast<std::int64_t>(std::min(balance, kMostShown)); }

// True once it shows the balance.
bool Count(std::int64_t& shown, std::uint64_t balance, Text& label) {
  shown = TopBar::StepTowards(shown, Shown(balance));
  label.SetText(std::to_string(shown));
  return shown == Shown(balance);
}

}  // namespace

// The last one or two units are jumped, because the cast drops fractions: from 100 towards 102 a
// step gives 100.8, which is 100 again, and the count would never end. From 100 towards 200 it
// gives 140, then 164.
std::int64_t TopBar::StepTowards(std::int64_t current, std::int64_t target) {
  if (std::abs(target - current) < kNearEnough) return target;
  return static_cast<std::int64_t>(static_cast<double>(current) + static_cast<double>(target - current) * kCatchUp);
}

void TopBar::Describe(Fields& fields) {
  fields.FIELD(levelText).FIELD(maxLevelText).FIELD(gemText).FIELD(coinText).FIELD(staminaText);
  fields.FIELD(levelGaugeBar).FIELD(staminaGaugeBar);
}

void TopBar::Redraw() {
  myGem = Shown(Account::gem);
  myCoin = Shown(Account::coin);
  gemText->SetText(std::to_string(myGem));
  coinText->SetText(std::to_string(myCoin));
  levelText->SetText(Account::level);
  levelGaugeBar->SetFill(Account::exp, Account::maxExp);
  maxLevelText->SetActive(Account::maxExp == 0);
  UpdateStamina();
}

void TopBar::UpdateStamina() {
  myStamina = Account::Stamina();
  MainUIManager::SetGauge(staminaText, staminaGaugeBar, myStamina, Account::maxStamina);
}

void TopBar::OnFrame() {
  if (!freezeUpdateGolf) {
    // Kept in a variable so that both counters move in every frame; chaining the two calls with &&
    // would hold one back until the other was done.
    const bool gemsDone = Count(myGem, Account::gem, *gemText);
    freezeUpdateGolf = Count(myCoin, Account::coin, *coinText) && gemsDone;
  }
  // Stamina is read anew each frame only while the last value shown is below the maximum. Once it
  // shows full, a drop appears only after UpdateStamina or Redraw is called.
  if (myStamina < Account::maxStamina) UpdateStamina();
}
