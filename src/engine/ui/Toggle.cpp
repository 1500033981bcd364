/*
 * Keeps the state of on/off buttons and lets a group on the parent node hold its children to one
 * choice. A tap, SetOn and SetOnQuietly all end in Set, which stores the state, switches off the
 * siblings, shows the right node and then raises the events. The group stores no selection: it
 * looks through its children at each call.
 */
#include "engine/ui/Toggle.h"

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

namespace {

ToggleGroup* GroupOf(const Node& node) { return node.Parent() ? node.Parent()->Get<ToggleGroup>() : nullptr; }

}  // namespace

void Toggle::Describe(Fields& fields) {
  Button::Describe(fields);
  fields.FIELD(isOn).OPTIONAL_FIELD(on).OPTIONAL_FIELD(off).FIELD(onChange).FIELD(onSelect).ACTION(SetOn);
}

void Toggle::OnCreate() { ShowState(); }

void Toggle::SetOn(bool value) { Set(value, true); }

void Toggle::SetOnQuietly(bool value) { Set(value, false); }

void Toggle::Use() {
  const ToggleGroup* group = GroupOf(*node);
  // In a group without allowNone, a tap on the toggle that is on asks for on again, which Set
  // ignores.
  SetOn(!isOn || (group && !group->allowNone));
}

void Toggle::Set(bool value, bool notify) {
  // Siblings that are already off stop here and raise nothing.
  if (value == isOn) return;
  // Stored before the siblings change, so their handlers already see this toggle as on.
  isOn = value;
  if (const ToggleGroup* group = GroupOf(*node); group && value) {
    for (Toggle* other : group->Toggles()) {
      if (other != this) other->Set(false, notify);
    }
  }
  ShowState();
  if (!notify) return;
  onChange.Invoke(value);
  if (value) onSelect.Invoke();
}

void Toggle::ShowState() {
  if (off) off->SetActive(!isOn);
  if (on) on->SetActive(isOn);
}

void ToggleGroup::Describe(Fields& fields) { fields.FIELD(allowNone).ACTION(Select); }

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> toggles;
  for (const Node* child : node->Children()) {
    if (auto* toggle = child->Get<Toggle>()) toggles.push_back(toggle);
  }
  return toggles;
}

int ToggleGroup::Selected() const {
  const std::vector<Toggle*> toggles = Toggles();
  const auto found = std::find_if(toggles.begin(), toggles.end(), [](Toggle* toggle) { return toggle->IsOn(); });
  // Counts toggles, not child nodes: a child without a Toggle takes no number.
  return found == toggles.end() ? -1 : static_cast<int>(found - toggles.begin());
}

void ToggleGroup::Select(int index) {
  const std::vector<Toggle*> toggles = Toggles();
  if (index >= 0 && index < std::ssize(toggles)) return toggles[index]->SetOn(true);
  // An index outside the list, such as -1, switches all off even without allowNone, which binds
  // only taps.
  for (Toggle* toggle : toggles) toggle->SetOn(false);
}
