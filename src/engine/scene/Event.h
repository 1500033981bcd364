#pragma once
// What a control does when it is used. A scene file wires it to components' actions ("onTap": "OnBuy"), and code can
// listen too. A toggle, slider or text field hands its value to an action that takes one and was given none.

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Signal.h"

using ActionArgument = std::variant<std::monostate, bool, double, std::string>;

class Event {
 public:
  struct Wire {
    AnyHandle target;  // a component, or a node for Show and Hide
    std::string action;
    ActionArgument argument;
  };

  void Connect(const Object* owner, Action listener) { listeners.Connect(owner, std::move(listener)); }
  void Invoke(const ActionArgument& value = {}) const;

  std::vector<Wire> wires;

 private:
  Signal<> listeners;
};
