#pragma once
// What the machine offers outside the game's window.

#include <chrono>
#include <string>

namespace Desktop {

std::string Locale();  // the player's first choice, such as "pt_BR" or "fr"; empty when there is none
std::string SystemName();
bool OpenUrl(const std::string& url);
void Rumble(std::chrono::milliseconds duration);  // nothing on a machine that cannot

}  // namespace Desktop
