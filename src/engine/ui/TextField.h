#pragma once
// One line that the player types into, after a tap on it and until Enter or a press elsewhere. It shows the text in
// its label "Label", with its nodes "Placeholder" and "Caret".

#include <string>

#include "engine/ui/Pointer.h"

class Text;

class TextField : public PointerListener {
 public:
  int maxLength = 32;  // characters
  bool digitsOnly = false;
  Event onChange, onSubmit;  // both hand over the text

  void Describe(Fields& fields) override;

  const std::string& GetText() const { return text; }
  void SetText(const std::string& value);  // raises no event
  void SetFocused(bool value);

  void OnPointerTap(const PointerEvent&) override { SetFocused(true); }

 protected:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void Show();

  std::string text;
  bool focused = false;
  Handle<Text> label;
  Handle<Node> placeholder, caret;
};
