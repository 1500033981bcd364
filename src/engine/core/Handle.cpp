#include "engine/core/Handle.h"

#include <cxxabi.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Slots {
  std::deque<std::uint32_t> generations;  // a deque, so that they never move
  std::vector<std::uint32_t*> unused;
};

// Never destroyed: handles in other statics still read their slots at exit.
Slots& TheSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

std::string Readable(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

}  // namespace

MissingObject::MissingObject(const std::type_info& type) : logic_error("a " + Readable(type) + " is missing") {}

Object::Object() {
  Slots& slots = TheSlots();
  if (slots.unused.empty()) slots.unused.push_back(&slots.generations.emplace_back());
  generation = slots.unused.back();
  slots.unused.pop_back();
}

Object::~Object() {
  ++*generation;
  TheSlots().unused.push_back(generation);
}
