#pragma once
// A button that is on or off, and shows its node "On" or its node "Off" accordingly.

#include "engine/ui/Button.h"

class Toggle : public Button {
 public:
  Event onChange;  // hands over the new state
  Event onSelect;  // when it goes on

  void Describe(Fields& fields) override;

  bool IsOn() const { return isOn; }
  void SetOn(bool value);  // a change raises the events, first those of the toggle that it switches off
  void SetOnQuietly(bool value);

 protected:
  void OnCreate() override;
  void Use() override;

 private:
  void Set(bool value, bool notify);
  void ShowState();

  bool isOn = false;
  Handle<Node> on, off;
};

// At most one of the toggles among its node's children is on.
class ToggleGroup : public Component {
 public:
  bool allowNone = false;  // a tap on the one that is on switches it off

  void Describe(Fields& fields) override;
  std::vector<Toggle*> Toggles() const;
  int Selected() const;  // -1 for none
  void Select(int index);
};
