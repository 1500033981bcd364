#pragma once
// Calling a component's action by its name, as a button's wire does, for callers that find their component late: an
// animation's events, which one clip file shares among many nodes.

#include <string>
#include <string_view>

#include "engine/scene/Event.h"

class Component;
class Node;

// A call as a file writes it, "Path:Action(argument)", before it is bound to anything. The path and the argument may be
// left out; `named` tells whether the path was written.
struct WireText {
  std::string path, action;
  ActionArgument argument;
  bool named = false;
};
WireText ParseWire(std::string_view text);

// The first component of the node that has the action, or null.
Component* FindPerformer(const Node& node, std::string_view action);
// Calls it there. What goes wrong inside is reported as that component's failure and goes no further.
void Perform(Component& component, std::string_view action, const ActionArgument& argument = {});
