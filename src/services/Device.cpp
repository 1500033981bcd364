/*
 * Answers questions about the machine from a single locale string, which SetLocale can replace,
 * and passes vibrations to the desktop. Language and Country read that string afresh on each call,
 * so a new locale takes effect at once.
 */
#include "services/Device.h"

#include "engine/platform/Desktop.h"
#include "engine/platform/Window.h"

namespace {

// Unset means the desktop's locale; an empty string is still a choice, and gives Other and no
// country.
std::optional<std::string> chosenLocale;

std::string Locale() { return chosenLocale ? *chosenLocale : Desktop::Locale(); }

}  // namespace

namespace Device {

SystemLanguage Language() {
  using enum SystemLanguage;
  // The Chinese regions listed here need entries of their own, since the bare "zh" stands for the
  // simplified script.
  static const std::map<std::string, SystemLanguage> kLanguages = {{"en", English},
                                                                   {"fr", French},
                                                                   {"de", German},
                                                                   {"it", Italian},
                                                                   {"ja", Japanese},
                                                                   {"ko", Korean},
                                                                   {"pt", Portuguese},
                                                                   {"ru", Russian},
                                                                   {"es", Spanish},
                                                                   {"zh", ChineseSimplified},
                                                                   {"zh_TW", ChineseTraditional},
                                                                   {"zh_HK", ChineseTraditional},
                                                                   {"zh_MO", ChineseTraditional}};
  const std::string locale = Locale();
  // The full name goes first, then the part before the underscore: "pt_BR" is not in the map but
  // "pt" is, while "zh_TW" matches before "zh" is tried.
  for (const std::string& name : {locale, locale.substr(0, locale.find('_'))}) {
    if (const auto found = kLanguages.find(name); found != kLanguages.end()) return found->second;
  }
  return Other;
}

std::string Country() {
  const std::string locale = Locale();
  const std::size_t mark = locale.find('_');
  // For "pt_BR" the mark is 2, and the text from 3 on is "BR".
  return mark == std::string::npos ? "" : locale.substr(mark + 1);
}

void SetLocale(std::optional<std::string> locale) { chosenLocale = std::move(locale); }

std::string OperatingSystem() { return Desktop::SystemName(); }

void Vibrate(std::chrono::milliseconds duration) {
  if (Window::IsOpen()) Desktop::Rumble(duration);
  // Emitted even with no window open, so listeners hear of vibrations that nobody feels.
  Vibrated().Emit(duration);
}

Signal<std::chrono::milliseconds>& Vibrated() {
  static Signal<std::chrono::milliseconds> signal;
  return signal;
}

}  // namespace Device
