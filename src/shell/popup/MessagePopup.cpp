/*
 * Fills a popup with a text, its buttons and an action for each answer, and leaves the opening and
 * closing to the PopUpController it sits in. A pressed button hands its action to that controller,
 * which runs it after the closing animation.
 */
#include "shell/popup/MessagePopup.h"

#include "engine/ui/Text.h"
#include "foundation/qxJsonTable.h"
#include "shell/popup/PopUpController.h"

REGISTER_COMPONENT(MessagePopup);

std::string MessagePopup::ErrorText(int err) {
  return qxJsonTable::getLocalData("OS_error_Lang", std::to_string(err), Localized("Error_Lang", "UNKNOWN_ERROR", err));
}

void MessagePopup::Describe(Fields& fields) {
  fields.FIELD(messageTxt).FIELD(btnOk).OPTIONAL_FIELD(btnOkCacel).OPTIONAL_FIELD(buttonClose);
  fields.ACTION(OnOkRelease).ACTION(OnCancelRelease);
}

void MessagePopup::Open(const std::string& str, int kindBtn, Action cbOk, Action cbCancel) {
  // Opening comes first because a popup caught in mid-close runs the action it still owes, and
  // that action may fill this same message. Setting the text and actions afterwards lets the
  // newest request win.
  PopUpController::Of(this)->OpenPopup();
  SetInfo(str, kindBtn, std::move(cbOk), std::move(cbCancel));
}

void MessagePopup::SetInfo(const std::string& str, int kindBtn, Action cbOk, Action cbCancel) {
  messageTxt->SetText(str);
  // Any other kind leaves the buttons as they were.
  if (kindBtn == kOk || kindBtn == kOkCancel) {
    btnOk->SetActive(kindBtn == kOk);
    if (btnOkCacel) btnOkCacel->SetActive(kindBtn == kOkCancel);
  }
  // Both are replaced even when empty, so that an action from an earlier message can't run for
  // this one.
  onOkCallback = std::move(cbOk);
  onCancelCallback = std::move(cbCancel);
}

void MessagePopup::SetBtnOkName(const std::string& name) {
  if (Text* label = btnOk->GetInChildren<Text>(true)) label->SetText(name);
}

void MessagePopup::ShowCloseButton(bool show) {
  if (buttonClose) buttonClose->SetActive(show);
}

void MessagePopup::OnOkRelease() { CloseWith(onOkCallback); }

void MessagePopup::OnCancelRelease() { CloseWith(onCancelCallback); }

void MessagePopup::CloseWith(Action& action) {
  const auto popup = PopUpController::Of(this);
  // A second press during the animation must stop here: the action has already been moved out, so
  // it would overwrite the waiting callback with an empty one.
  if (popup->IsClosing()) return;
  popup->cb = std::exchange(action, nullptr);
  popup->ClosePopup();
}
