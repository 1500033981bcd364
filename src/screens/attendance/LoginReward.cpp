/*
 * Shows the progress of the 3-day and 5-day login rewards and sends an earned one on to the
 * chooser. Enabling the popup draws both sets from the shared streak data, then decides whether it
 * may be closed. OnReceive closes the popup and leaves the chooser to its callback.
 */
#include "screens/attendance/LoginReward.h"

#include "data/LoginReward.h"
#include "engine/core/Format.h"
#include "engine/ui/Ui.h"
#include "screens/attendance/LoginRewardCard.h"
#include "screens/bag/BagMySlot.h"
#include "shell/hub/MainUIManager.h"

REGISTER_COMPONENT(LoginReward);

using Streak = OV::Data::LoginReward;

namespace {

constexpr float kPulseScale = 1.2f, kPulseSeconds = 0.3f;

}  // namespace

void LoginReward::Describe(Fields& fields) {
  fields.FIELD(day3Rewards).FIELD(day5Rewards).FIELD(btnReceive3).FIELD(btnReceive5).FIELD(guage3).FIELD(guage5);
  fields.FIELD(txtGauge3).FIELD(txtGauge5).FIELD(txtBanner3).FIELD(txtBanner5).FIELD(imgDone3).FIELD(imgDone5);
  fields.FIELD(btnClose).ACTION(OnReceive);
}

void LoginReward::OnEnable() {
  Draw({3, day3Rewards, btnReceive3, guage3, txtGauge3, imgDone3, Streak::reward3_received}, 0);
  Draw({5, day5Rewards, btnReceive5, guage5, txtGauge5, imgDone5, Streak::reward5_received}, 1);
  // Must follow both Draw calls, since it reads the button states they have just set.
  btnClose->SetActive(!btnReceive3->node->IsActive() && !btnReceive5->node->IsActive());
}

void LoginReward::Draw(const Set& set, int tableEntry) {
  if (tableEntry < std::ssize(Streak::table)) {
    const auto& rewards = Streak::table[tableEntry].rewards;
    // The shorter of the two lists sets the limit, so spare cards keep their layout.
    for (int i = 0; i < std::ssize(set.cards) && i < std::ssize(rewards); ++i)
      ShowLoginRewardCard(*set.cards[i], rewards[i]);
  }
  const int day = Streak::day;
  const bool taken = set.received > 0;
  Node* gaugeGroup = set.gauge->node->Parent()->Parent();
  Node* receive = set.receive->node;
  // The pulse loops without end, so one left from an earlier showing is stopped and its scale
  // reset before a new one starts.
  Tween::KillOn(receive);
  receive->SetLocalScale(1);
  // On day 4 the 5-day set shows "4 / 5" on its gauge, while the 3-day set shows its button, or
  // only the done mark once taken.
  if (day < set.needed) {
    receive->SetActive(false);
    gaugeGroup->SetActive(!taken);
    set.gaugeText->SetText(Format("{0} / {1}", day, set.needed));
    set.gauge->SetFill(day, set.needed);
  } else {
    receive->SetActive(!taken);
    gaugeGroup->SetActive(false);
    Tween::Sequence(receive)
        .Append(Tween::Scale(receive, kPulseScale, kPulseSeconds))
        .Append(Tween::Scale(receive, 1, kPulseSeconds))
        .Loop();
  }
  set.done->SetActive(taken);
}

// The chooser opens once this popup has closed, and the home page's chain then finds it open and waits.
void LoginReward::OnReceive(int index) {
  const Handle<PopUpController> popup = PopUpController::Of(this);
  if (!popup) return;
  // Set before ClosePopup so that the close can run it. It captures the index alone, not this
  // component, which is closing by then.
  popup->cb = [index] {
    if (const auto hub = MainUIManager::Instance()) hub->OpenPopupLoginRewardSelect(index);
  };
  popup->ClosePopup();
}
