/*
 * Filters what is typed or set, keeps it as the field's text and shows it with a blinking caret.
 * SetText and typing both go through Accepted, so the two paths obey the same limits. OnFrame
 * edits only while the field has focus, and Show then brings label, placeholder and caret in line
 * with the text and the focus.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(TextField);

namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretGap = 5;  // units

// The first `most` characters that can be typed.
std::string Accepted(std::string_view text, int most, bool digitsOnly) {
  // The limit counts characters, not bytes: "é" uses up one place though two bytes are copied.
  // Characters that are skipped use up none.
  std::string accepted;
  while (!text.empty() && most > 0) {
    const std::string_view before = text;
    const char32_t character = Font::TakeCharacter(text);
    if (character < ' ' || character == Font::kReplacement) continue;
    if (digitsOnly && (character < '0' || character > '9')) continue;
    accepted += before.substr(0, before.size() - text.size());
    --most;
  }
  return accepted;
}

// Drops the UTF-8 continuation bytes and then the lead byte, so a character goes whole: "a€" loses
// three bytes and leaves "a".
void EraseLastCharacter(std::string& text) {
  while (!text.empty() && (text.back() & 0xc0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void TextField::Describe(Fields& fields) {
  PointerListener::Describe(fields);
  fields.FIELD(text).FIELD(maxLength).FIELD(digitsOnly).FIELD(onChange).FIELD(onSubmit);
  fields.FIELD(label).OPTIONAL_FIELD(placeholder).OPTIONAL_FIELD(caret);
}

void TextField::OnEnable() { Show(); }

void TextField::OnDisable() { SetFocused(false); }

void TextField::SetText(const std::string& value) {
  text = Accepted(value, maxLength, digitsOnly);
  Show();
}

void TextField::SetFocused(bool value) {
  // Only a real change reaches the window. Disabling a field without focus therefore cannot end
  // the text entry of another one.
  if (std::exchange(focused, value) != value) Window::SetTextEntry(value);
}

void TextField::OnFrame() {
  // This comes before the editing, so a press elsewhere also discards what was typed in the same
  // frame.
  if (focused && Input::WasPressed() && Pointer::HitTest(Input::Pointer()) != node) SetFocused(false);
  if (focused) {
    std::string edited = Accepted(text + Input::TypedText(), maxLength, digitsOnly);
    if (Input::WasKeyPressed(Input::Key::Erase)) EraseLastCharacter(edited);
    // The text is already the new one when the handler runs. A character typed and erased within
    // one frame raises nothing.
    if (std::exchange(text, edited) != edited) onChange.Invoke(edited);
    if (Input::WasKeyPressed(Input::Key::Enter)) {
      SetFocused(false);
      onSubmit.Invoke(text);
    }
  }
  Show();
}

void TextField::Show() {
  label->SetPlainText(text);
  if (placeholder) placeholder->SetActive(text.empty() && !focused);
  if (!caret) return;
  caret->SetActive(focused && std::fmod(Clock::RealTime(), kBlinkSeconds) < kBlinkSeconds / 2);
  const Rect rect = label->node->LocalRect();
  // For a label from 0 to 100 and a text 40 wide, a toRight of 0, 0.5 or 1 puts the text's end at
  // 40, 70 or 100.
  const float width = label->DrawnSize().x, toRight = static_cast<int>(label->align) / 2.f;
  const float end = rect.min.x + (rect.Size().x - width) * toRight + width;
  caret->SetLocalPosition(label->node->LocalPosition() + Vec3(end + kCaretGap, rect.Center().y, 0));
}
