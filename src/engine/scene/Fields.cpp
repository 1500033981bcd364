/*
 * Carries values from files into the fields that Describe lists, copies those fields between
 * components, and calls actions by name. A wire's text is split by ParseWire, bound to a target by
 * ReadWire while the file loads, and carried out by Event::Invoke through Perform. Fields are
 * reached by address, so a Fields object is of use only while the component or struct it describes
 * stays in place.
 */
#include "engine/scene/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/scene/Builder.h"
#include "engine/scene/Calls.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/NodeSearch.h"

namespace {

// Ignores case and one leading underscore on either side, so the field "_title" finds a node
// called "Title". The sizes are compared first because the views needn't end in a null, and so
// that a mere prefix doesn't match.
Node* FindNamesake(const Node& owner, std::string_view field) {
  if (field.starts_with('_')) field.remove_prefix(1);
  return FindNearest(owner.Children(), [field](const Node& node) {
    std::string_view name = node.name;
    if (name.starts_with('_')) name.remove_prefix(1);
    return name.size() == field.size() && strncasecmp(name.data(), field.data(), name.size()) == 0;
  });
}

ActionArgument ReadArgument(std::string_view text) {
  if (text.empty()) return {};
  if (text == "true" || text == "false") return text == "true";
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be a number: "12" becomes one, while "12px" stays text.
  if (error == std::errc() && end == text.data() + text.size()) return number;
  return std::string(text);
}

Event::Wire ReadWire(const Value& value) {
  const WireText text = ParseWire(value.String());
  Event::Wire wire{.action = text.action, .argument = text.argument};
  const Node* start = text.named ? FindReference(value, text.path) : value.Owner();
  // With a path, only the named node is asked. Without one the search climbs from the owner, so a
  // button's "OnBuy" reaches the nearest ancestor that has the action.
  for (const Node* at = start; at && !wire.target.WasSet(); at = text.named ? nullptr : at->Parent()) {
    wire.target = FindPerformer(*at, wire.action);
  }
  // Comes after the search, so a component with its own Show or Hide action is preferred to
  // switching the node.
  if (!wire.target.WasSet() && (wire.action == "Show" || wire.action == "Hide")) wire.target = start;
  if (!wire.target.WasSet() && !Builder::IsCheckingAlone()) value.Fail("no component has the action " + wire.action);
  return wire;
}

}  // namespace

WireText ParseWire(std::string_view text) {
  WireText wire;
  // The argument is cut off before the colon is sought, so a colon inside it isn't taken for the
  // end of a path. "Shop:OnBuy(3)" gives the path "Shop", the action "OnBuy" and the number 3;
  // empty parentheses give no argument.
  if (const std::size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
    wire.argument = ReadArgument(text.substr(open + 1, text.size() - open - 2));
    text = text.substr(0, open);
  }
  const std::size_t colon = text.find(':');
  wire.named = colon != text.npos;
  if (wire.named) wire.path = text.substr(0, colon);
  wire.action = text.substr(wire.named ? colon + 1 : 0);
  return wire;
}

Component* FindPerformer(const Node& node, std::string_view action) {
  for (const auto& component : node.AllComponents()) {
    if (FieldCodec<Component>::Of(*component).HasAction(action)) return component.get();
  }
  return nullptr;
}

void Perform(Component& component, std::string_view action, const ActionArgument& argument) {
  try {
    FieldCodec<Component>::Of(component).Call(component, action, argument);
  } catch (const std::exception& failure) {
    ReportFailure(component, failure);
  }
}

Fields& Fields::Push(const Field& field) {
  if (fields.empty()) fields.reserve(16);
  fields.push_back(field);
  return *this;
}

void Fields::Read(const Value& object) const {
  std::vector<bool> given(fields.size());
  for (const auto& [key, value] : object.Members()) {
    const auto field = std::ranges::find(fields, key, &Field::name);
    if (field == fields.end()) {
      // "enabled" belongs to the component itself and was read when it was attached.
      if (key != "enabled") value.Fail("there is no such field");
    } else if (!value.IsNull()) {
      field->read(value, field->address);
      given[field - fields.begin()] = true;
    }
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Field& field = fields[i];
    // Other fields that were left out keep the value they already had.
    if (given[i] || (field.kind != Kind::RequiredReference && field.kind != Kind::OptionalReference)) continue;
    if (Node* namesake = object.Owner() ? FindNamesake(*object.Owner(), field.name) : nullptr) {
      field.read(object.At(namesake, field.name), field.address);
    } else if (field.kind == Kind::RequiredReference && !Builder::IsCheckingAlone()) {
      object.Fail(fmt::format("{} is not given, and no descendant has that name", field.name));
    }
  }
}

void Fields::CopyFrom(const Fields& original, const Remap& remap) const {
  // Fields are paired by position, so Describe must list the same ones in the same order for both
  // objects, whatever state they are in.
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i].copy(original.fields[i].address, fields[i].address, remap);
}

bool Fields::HasAction(std::string_view name) const {
  return std::ranges::find(actions, name, &NamedAction::name) != actions.end();
}

void Fields::Call(Component& self, std::string_view name, const ActionArgument& argument) const {
  const auto action = std::ranges::find(actions, name, &NamedAction::name);
  if (action == actions.end()) throw std::logic_error(fmt::format("there is no action {}", name));
  action->call(self, argument);
}

double Fields::NumberOf(const ActionArgument& argument) {
  // A flag counts as 1 or 0; text and a missing argument give 0.
  if (const auto* flag = std::get_if<bool>(&argument)) return *flag;
  const auto* number = std::get_if<double>(&argument);
  return number ? *number : 0;
}

std::string Fields::TextOf(const ActionArgument& argument) {
  // A flag has no text form here and gives an empty string, as a missing argument does.
  if (const auto* number = std::get_if<double>(&argument)) return fmt::format("{}", *number);
  const auto* text = std::get_if<std::string>(&argument);
  return text ? *text : "";
}

void FieldCodec<Event>::Read(const Value& value, Event& field) {
  field.wires.clear();
  for (const Value& item : value.IsList() ? value.Items() : std::vector{value}) field.wires.push_back(ReadWire(item));
}

void FieldCodec<Event>::Copy(const Event& from, Event& to, const Remap& remap) {
  // Only the wires are taken over; listeners that code connected stay with the original.
  to.wires = from.wires;
  for (Event::Wire& wire : to.wires) wire.target = remap(wire.target);
}

void Event::Invoke(const ActionArgument& value) const {
  // Loops over a copy, since an action may change the wires while they are being run. A wire whose
  // target is gone matches neither cast and does nothing.
  for (const Wire& wire : std::vector(wires)) {
    if (auto* node = dynamic_cast<Node*>(wire.target.Target())) {
      node->SetActive(wire.action == "Show");
    } else if (auto* component = dynamic_cast<Component*>(wire.target.Target())) {
      const bool hasOwn = !std::holds_alternative<std::monostate>(wire.argument);
      // The wire's own argument wins over the control's value.
      Perform(*component, wire.action, hasOwn ? wire.argument : value);
    }
  }
  listeners.Emit();
}
