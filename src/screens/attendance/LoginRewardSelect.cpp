/*
 * Offers the cards of one login reward set and asks the server for the one tapped. The index, set
 * beforehand, picks the set; isAsking admits one request at a time until the answer closes the
 * popup or frees the cards.
 */
#include "screens/attendance/LoginRewardSelect.h"

#include "data/LoginReward.h"
#include "data/Reward.h"
#include "engine/ui/Ui.h"
#include "net/api/Account.h"
#include "screens/attendance/LoginRewardCard.h"
#include "screens/bag/BagMySlot.h"
#include "shell/hub/MainUIManager.h"

REGISTER_COMPONENT(LoginRewardSelect);

using Streak = OV::Data::LoginReward;

void LoginRewardSelect::Describe(Fields& fields) { fields.FIELD(rewards).FIELD(index).ACTION(OnSelect); }

void LoginRewardSelect::OnEnable() {
  isAsking = false;
  if (index < 0 || index >= std::ssize(Streak::table)) return;
  const auto& set = Streak::table[index].rewards;
  for (int i = 0; i < std::ssize(rewards) && i < std::ssize(set); ++i) ShowLoginRewardCard(*rewards[i], set[i]);
}

void LoginRewardSelect::OnSelect(int cardIndex) {
  // The index is checked first, so a bad one returns without raising isAsking, which no answer
  // would then lower.
  if (index < 0 || index >= std::ssize(Streak::table) || std::exchange(isAsking, true)) return;
  OV::Http::Account::GetLoginReward(Streak::table[index].day, cardIndex, Guard(&LoginRewardSelect::OnGetLoginReward));
}

// A refused choice leaves the cards where they are, so that another can be picked.
void LoginRewardSelect::OnGetLoginReward(int err, const std::string&) {
  isAsking = false;
  if (err > 0) return;
  if (const Handle<PopUpController> popup = PopUpController::Of(this)) popup->ClosePopup();
  // Clears a chest id left by an earlier reward before the reward screen opens.
  OV::Data::Reward::chestId = 0;
  if (const auto hub = MainUIManager::Instance()) hub->OpenRewardOpen();
}
