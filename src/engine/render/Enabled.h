#pragma once
// The components of one kind that are running, in the order that they were enabled.

#include <vector>

namespace Render {

template <class T>
std::vector<T*>& Enabled() {
  static auto& list = *new std::vector<T*>;  // outlives whatever is destroyed at exit
  return list;
}

}  // namespace Render
