#pragma once
// What the caches do with their lists. A pointer into a list holds until the next reply changes that list, so whoever
// remembers a row across requests keeps its id, or a copy.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Reply.h"

namespace OV::Data {

// Entry `number`, counted from 1 as the server counts; null outside the list.
template <class List>
auto* Nth(List& list, int number) {
  return number >= 1 && static_cast<std::size_t>(number) <= list.size() ? &list[number - 1] : nullptr;
}

// The first row whose `field` equals `value`, or null.
template <class Row, class Field, class Value>
Row* FindBy(std::vector<Row>& list, Field field, Value value) {
  for (Row& row : list) {
    if (std::invoke(field, row) == value) return &row;
  }
  return nullptr;
}

// The last row that has `flag` set, or null.
template <class Row>
Row* FindLast(std::vector<Row>& list, bool Row::*flag) {
  for (auto row = list.rbegin(); row != list.rend(); ++row) {
    if ((*row).*flag) return &*row;
  }
  return nullptr;
}

// Empties the list, then appends a row for each child of `rows`, filled by `read(row, child)`.
template <class Row, class Read>
void Refill(std::vector<Row>& list, const Reply& rows, Read read) {
  list.clear();
  for (const Reply& child : rows.Children()) std::invoke(read, list.emplace_back(), child);
}

template <class Row>
void Refill(std::vector<Row>& list, const Reply& rows) {
  Refill(list, rows, [](Row& row, const Reply& child) { row.SetData(child); });
}

// Most replies may leave a table out, and the list then stays as it is.
template <class Row, class... Read>
void RefillIfPresent(std::vector<Row>& list, const Reply& rows, Read... read) {
  if (rows) Refill(list, rows, read...);
}

// Keys such as "slot1" to "slot4".
inline std::string Numbered(std::string_view key, int number) { return std::string(key) + std::to_string(number); }

}  // namespace OV::Data
