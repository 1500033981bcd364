#pragma once
// A text with OK, or with OK and Cancel. The pressed button's action runs once the popup has closed.

#include "engine/scene/Fields.h"

class Text;

class MessagePopup : public Component {
 public:
  static constexpr int kOk = 0, kOkCancel = 1;

  static std::string ErrorText(int err);  // what a code from the server means; never empty

  void Describe(Fields& fields) override;

  void Open(const std::string& str, int kindBtn, Action cbOk = {}, Action cbCancel = {});  // opens it, then SetInfo
  void SetInfo(const std::string& str, int kindBtn, Action cbOk = {}, Action cbCancel = {});
  void SetBtnOkName(const std::string& name);
  void ShowCloseButton(bool show);

  void OnOkRelease();
  void OnCancelRelease();

 private:
  void CloseWith(Action& action);

  Handle<Text> messageTxt;
  Handle<Node> btnOk, btnOkCacel, buttonClose;
  Action onOkCallback, onCancelCallback;
};
