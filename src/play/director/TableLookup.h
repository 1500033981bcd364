#pragma once
// Reading the tables under assets/Data/ so that no id or level from a server or a rival can index past one.

#include <algorithm>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/scene/Fields.h"

// Read on the first call, and again after a test or a tool has supplied other files.
template <class Table>
const Table& DataTable(const std::string& name) {
  static std::optional<Table> table;
  static std::uint64_t readAt = 0;
  if (!table || readAt != Assets::Generation()) {
    readAt = Assets::Generation();
    std::optional<Table> read = LoadData<Table>("Data/" + name);
    if (!read) throw AssetError("Data/" + name + " is missing");
    table = std::move(read);
  }
  return *table;
}

// The entry at `index`, or at the end that is nearest to it; a default one for an empty list.
template <class List>
const typename List::value_type& Nearest(const List& list, long index) {
  static const typename List::value_type none{};
  return list.empty() ? none : list[std::clamp<long>(index, 0, std::ssize(list) - 1)];
}
