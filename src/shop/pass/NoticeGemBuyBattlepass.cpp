/*
 * Holds the gem price given by SetGem, checks it against the account and sends the unlock request.
 * The reply closes the popup whether it succeeded or not, and only a success moves the page on.
 */
#include "shop/pass/NoticeGemBuyBattlepass.h"

#include "data/Account.h"
#include "data/BattlePass.h"
#include "engine/ui/Ui.h"
#include "net/api/BattlePass.h"
#include "shell/hub/MainUIManager.h"
#include "shell/popup/MessagePopup.h"
#include "shop/pass/BattlePassPage.h"

REGISTER_COMPONENT(NoticeGemBuyBattlepass);

using Pass = OV::Data::BattlePass;

namespace {

constexpr int kNotEnoughGems = 1102;  // a row of "OS_error_Lang"

}  // namespace

void NoticeGemBuyBattlepass::Describe(Fields& fields) { fields.FIELD(gemTxt).ACTION(OnBuyRelease); }

void NoticeGemBuyBattlepass::SetGem(int num) {
  unlockGem = num;
  gemTxt->SetText(std::to_string(num));
}

void NoticeGemBuyBattlepass::OnBuyRelease() {
  if (buying) return;
  // Having exactly the price is enough. std::cmp_less compares by value even if the two types
  // differ in sign.
  if (std::cmp_less(OV::Data::Account::gem, unlockGem)) {
    MainUIManager::Instance()->OpenPopupMessage(MessagePopup::ErrorText(kNotEnoughGems));
    return;
  }
  buying = true;
  OV::Http::BattlePass::UnlockStepByGem(Pass::step + 1, Guard(&NoticeGemBuyBattlepass::OnBuyReleaseRes));
}

void NoticeGemBuyBattlepass::OnBuyReleaseRes(int err, const std::string&) {
  buying = false;
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  hub->TopUIFirstSetting();
  PopUpController::Of(this)->ClosePopup();
  if (hub->ShowIfError(err)) return;
  // Pass::step must already be the new step: at 5, the row index is 4.
  if (const auto page = hub->Find<BattlePassPage>()) page->NextUnlock(Pass::step - 1);
}
