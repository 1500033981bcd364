#pragma once
// What the look-ups by name and path share.

#include "engine/scene/Node.h"

// Removes the first step of a path, and returns it.
inline std::string_view TakeStep(std::string_view& path) {
  const std::string_view step = path.substr(0, path.find('/'));
  path.remove_prefix(std::min(step.size() + 1, path.size()));
  return step;
}

// Searches the nodes, then their children, then their grandchildren.
template <class Predicate>
Node* FindNearest(const std::vector<Node*>& nodes, Predicate matches) {
  for (Node* node : nodes) {
    if (matches(*node)) return node;
  }
  std::vector<Node*> next;
  for (const Node* node : nodes) next.insert(next.end(), node->Children().begin(), node->Children().end());
  return next.empty() ? nullptr : FindNearest(next, matches);
}
