#pragma once
// How far players get. The events go to the log, and nothing leaves the machine.

#include <optional>
#include <string>

#include "engine/core/Signal.h"

namespace Analytics {

enum class Progress { Start, Complete, Fail };

void Initialize();
void Progression(Progress status, const std::string& stage, std::optional<int> score = {});

Signal<const std::string&>& Recorded();  // each event's line: "progression start 12"

}  // namespace Analytics
