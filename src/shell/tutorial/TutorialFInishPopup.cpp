// Ends the tutorial: shows its reward, tells the server, and flies the gold to the counter.

#include "data/Account.h"
#include "data/Reward.h"
#include "engine/ui/Text.h"
#include "foundation/GameSoundController.h"
#include "net/api/Account.h"
#include "shell/hub/MainUIManager.h"

class TutorialFInishPopup : public Component {
 public:
  void Describe(Fields& fields) override { fields.FIELD(costLabel).ACTION(OnClose); }

 protected:
  void OnEnable() override {
    costLabel->SetText(OV::Data::Account::tutorial_reward);
    GameSoundController::PlayEffect("reward");
  }

 private:
  static constexpr float kCoinOffset = 30;  // canvas units
  static constexpr int kAlreadyClaimed = 301;

  void OnClose() { OV::Http::Account::TutorialDone(Guard(&TutorialFInishPopup::OnReply)); }

  void OnReply(int err, const std::string&) {
    // When the first answer was lost, asking again can never succeed, and the popup has no other way out.
    if (err == kAlreadyClaimed) return MainUIManager::Restart();
    if (err > 0) return;
    OV::Data::Account::tutorial_reward = 0;  // paid: the lobby does not offer it again
    OV::Data::Reward::list.clear();          // shown here, so no reveal owes it
    MainUIManager::Instance()->AnimationGet(OV::Data::RewardType::Gold,
                                            Vec2(costLabel->node->Position()) + Vec2(kCoinOffset, 0));
    PopUpController::Of(this)->ClosePopup();
  }

  Handle<Text> costLabel;
};

REGISTER_COMPONENT(TutorialFInishPopup);
