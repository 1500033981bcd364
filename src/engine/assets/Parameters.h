#pragma once
// The parameters, arithmetic and repetition of asset files, as docs/content.md describes them.
// Mistakes throw std::runtime_error; the caller knows the file.

#include <deque>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/assets/Value.h"

// The names in force; a later one hides an earlier.
using Scope = std::deque<std::pair<std::string, AssetJson>>;

// A file without its "params", filled in. The arguments are the members of `instance` that it names; they are removed.
AssetJson FillParameters(const AssetJson& file, AssetJson& instance);

AssetJson Evaluate(std::string_view expression, const Scope& scope);
bool IsTrue(const AssetJson& value);
std::string AsText(const AssetJson& value);
