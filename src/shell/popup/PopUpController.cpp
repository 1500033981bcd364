#include "shell/popup/PopUpController.h"

#include "engine/ui/Widget.h"
#include "foundation/GameSoundController.h"
#include "shell/home/Home.h"
#include "shell/hub/MainUIManager.h"

REGISTER_COMPONENT(PopUpController);

namespace {

constexpr float kOvershoot = 1.1f;
constexpr float kLongStep = 0.2f, kShortStep = 0.1f;  // seconds
// A popup that comes up under a finger on its way to the lobby's buttons must not take that tap for one of its own,
// a purchase least of all: it takes none while it grows in. A press that began before it opened belongs to what was
// beneath and never taps it either. Once it stands still, though, it answers at once: a quick player's tap on a popup
// that looks ready and does nothing feels like a dead screen.

CanvasGroup& GroupOf(Node* node) {
  CanvasGroup* group = node->Get<CanvasGroup>();
  return group ? *group : *node->Add<CanvasGroup>();
}

}  // namespace

Handle<PopUpController> PopUpController::Of(const Component* content) {
  return content->node->GetInParents<PopUpController>();
}

void PopUpController::Describe(Fields& fields) {
  fields.OPTIONAL_FIELD(ownBackground).ACTION(ClosePopup).ACTION(ClosePopup2).ACTION(ClosePopupImmediatly);
}

void PopUpController::OpenPopup(Action callback) {
  // What the player has just confirmed is still owed to them when the popup is wanted again in mid-close.
  if (IsClosing()) {
    Settle();
    RunCallback();
  }
  Settle();
  cb = std::move(callback);
  curOpenPopup = this;
  node->SetSiblingIndex(-1);
  node->SetLocalScale(0);
  motion =
      Tween::Sequence(this).Append(Tween::Scale(node, kOvershoot, kLongStep)).Append(Tween::Scale(node, 1, kShortStep));
  // Its own timer, so that whatever stops the growing in can't leave the popup deaf; its steps are the growing in's,
  // so that the two end in the same frame.
  GroupOf(node).interactable = false;
  tapGuard =
      Tween::Sequence(this).Wait(kLongStep).Wait(kShortStep).OnComplete([this] { GroupOf(node).interactable = true; });
  SetActive(true);
  if (!IsActive()) return;  // its screen closed it at first sight
  HoldBackground(true);
  if (const auto hub = MainUIManager::Instance()) hub->PlaceBlackBg();
}

void PopUpController::ClosePopup() {
  if (IsClosing() || !IsActive()) return;
  GameSoundController::PlayEffect("btn_x");
  Shrink([this] {
    if (curOpenPopup == this) curOpenPopup = nullptr;
    RunCallback();
    // Not for a lobby that is going: its chain would open popups in a scene that has ended.
    if (const auto hub = MainUIManager::Instance(); hub && hub->node->IsActiveInScene()) {
      hub->homePage->OpenHomePopups();
    }
  });
}

void PopUpController::ClosePopup2() {
  if (IsClosing() || !IsActive()) return;
  Shrink([this] {
    if (const auto hub = MainUIManager::Instance()) hub->bgBlack2->SetActive(false);
    RunCallback();
  });
}

void PopUpController::ClosePopupImmediatly() {
  FinishClosing();
  Settle();
  SetActive(false);
  HoldBackground(false);
  if (curOpenPopup == this) curOpenPopup = nullptr;
}

// A popup inside a page goes when the page does, and must not leave the lobby dimmed.
void PopUpController::OnDisable() {
  FinishClosing();
  HoldBackground(false);
}

// A close that is cut short, by its page or its scene going or by an instant close, still owes what the player
// confirmed with it: the rest of it happens at once.
void PopUpController::FinishClosing() {
  if (!IsClosing()) return;
  const Action next = std::exchange(afterClosing, nullptr);
  Settle();
  SetActive(false);
  next();
}

void PopUpController::Shrink(Action afterwards) {
  Settle();
  afterClosing = std::move(afterwards);
  GroupOf(node).interactable = false;
  motion = Tween::Sequence(this)
               .Append(Tween::Scale(node, kOvershoot, kShortStep))
               .Append(Tween::Scale(node, 0, kLongStep))
               .OnComplete([this] { FinishClosing(); });
}

void PopUpController::Settle() {
  motion.Kill();
  tapGuard.Kill();
  afterClosing = nullptr;
  GroupOf(node).interactable = true;
}

void PopUpController::HoldBackground(bool hold) {
  if (std::exchange(holdsBackground, hold) == hold) return;
  if (ownBackground) {
    ownBackground->SetActive(hold);
  } else if (const auto hub = MainUIManager::Instance()) {
    hub->SetActiveBlackBg(hold);
  }
}

void PopUpController::RunCallback() {
  // A copy, since the callback may open this popup again.
  if (const Action callback = cb) callback();
}
