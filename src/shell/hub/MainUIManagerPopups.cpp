// How any popup is found and dimmed behind, and the openers of the home page's own.

#include "data/Account.h"
#include "data/Box.h"
#include "data/NoticeInfo.h"
#include "data/Reward.h"
#include "engine/core/Log.h"
#include "foundation/qxUtil.h"
#include "screens/chest/OpenChestPopup.h"
#include "screens/reward/OpenReward.h"
#include "services/Settings.h"
#include "shell/hub/MainUIManager.h"

// A popup of a screen that is still to come: the player sees nothing happen, and the log says why.
void MainUIManager::WarnOfNoPopup(std::string_view name) { Log::Warning("the lobby has no popup {}", name); }

Node* MainUIManager::Popup(std::string_view name) const {
  Node* popup = popups->Find(name);
  if (!popup) WarnOfNoPopup(name);
  return popup;
}

bool MainUIManager::OpenPopup(std::string_view name) {
  Node* popup = Popup(name);
  if (popup) OpenPopup(popup);
  return popup != nullptr;
}

void MainUIManager::OpenPopup(Node* myPopup) {
  if (PopUpController* controller = myPopup ? myPopup->GetInParents<PopUpController>() : nullptr)
    controller->OpenPopup();
}

bool MainUIManager::OpenUnlessDismissed(std::string_view popup, const std::string& dontShowSetting) {
  return Settings::GetInt(dontShowSetting) != 1 && OpenPopup(popup);
}

void MainUIManager::CloseOpenedPopup() {
  if (PopUpController::curOpenPopup) PopUpController::curOpenPopup->ClosePopupImmediatly();
}

void MainUIManager::SetActiveBlackBg(bool bActive) {
  refCountBlackBg = std::max(refCountBlackBg + (bActive ? 1 : -1), 0);
  blackBgMoved = true;
}

// Once a frame, since popups also let go of it while their part of the tree is being hidden or destroyed.
void MainUIManager::OnLateFrame() {
  if (!std::exchange(blackBgMoved, false)) return;
  bgBlack->SetActive(refCountBlackBg > 0);

  std::vector<PopUpController*> open = node->GetAllInChildren<PopUpController>();
  std::erase_if(open, std::not_fn(&PopUpController::HoldsBackground));
  if (open.empty()) return;
  const Node* topmost = open.back()->node;
  bgBlack->SetParent(topmost->Parent());
  bgBlack->SetSiblingIndex(-1);
  bgBlack->SetSiblingIndex(topmost->SiblingIndex());
}

void MainUIManager::OpenRewardOpen() {
  openReward->SetTicket(RewardType::None);
  if (!OV::Data::Reward::list.empty()) openReward->SetActive(true);
  TopUIFirstSetting();
  InitBottom();
}

void MainUIManager::OpenRewardNoChestOpen(RewardType itemType) {
  openReward->SetTicket(itemType);
  openReward->SetActive(true);
  TopUIFirstSetting();
}

void MainUIManager::OpenPopupHomeChest(int slotId, int kind, int nowGem) {
  if (const auto popup = Open<OpenChestPopup>()) popup->SetInfo(slotId, kind, nowGem);
  ShowTutorial(false);
}

bool MainUIManager::UnlockChestIngB() const {
  return std::ranges::any_of(OV::Data::Box::list, [](const auto& slot) { return slot.boxId != 0 && !slot.isLock; });
}

bool MainUIManager::OpenPopupNotice() {
  constexpr char kShownOn[] = "NOTICEPOPUP_SHOW_DATE";
  const std::string today = qxUtil::GetDate();
  if (!OV::Data::Account::IsTutorialDone() || OV::Data::NoticeInfo::bannerId == 0 ||
      Settings::GetString(kShownOn) == today)
    return false;
  Settings::SetString(kShownOn, today);
  return OpenPopup("NoticePopup");
}
