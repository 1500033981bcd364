#pragma once
// The machine the game runs on: its language and its vibration.

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Signal.h"

enum class SystemLanguage {
  English,
  French,
  German,
  Italian,
  Japanese,
  Korean,
  Portuguese,
  Russian,
  Spanish,
  ChineseSimplified,
  ChineseTraditional,
  Other,
};

namespace Device {

SystemLanguage Language();
std::string Country();                              // "BR"; empty when the locale names none
void SetLocale(std::optional<std::string> locale);  // "pt_BR" in place of the machine's, for tests and tools
std::string OperatingSystem();

void Vibrate(std::chrono::milliseconds duration);
Signal<std::chrono::milliseconds>& Vibrated();

}  // namespace Device
