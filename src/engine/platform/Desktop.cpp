/*
 * Asks SDL about the player's language and platform, opens links and vibrates the device. Nothing
 * is kept between calls but the haptic device, which the first Rumble opens.
 */
#include "engine/platform/Desktop.h"

#include <SDL.h>

namespace {

constexpr float kRumbleStrength = 0.6f;

SDL_Haptic* OpenRumbler() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
  SDL_Haptic* device = SDL_HapticOpen(0);
  return device && SDL_HapticRumbleInit(device) == 0 ? device : nullptr;
}

}  // namespace

std::string Desktop::Locale() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string name;
  if (locales && locales->language) {
    name = locales->language;
    if (locales->country) name += std::string("_") + locales->country;
  }
  SDL_free(locales);
  return name;
}

std::string Desktop::SystemName() { return SDL_GetPlatform(); }

bool Desktop::OpenUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

void Desktop::Rumble(std::chrono::milliseconds duration) {
  // Opened once. A failed attempt leaves a null that is kept too, so later calls do nothing and
  // never try again.
  static SDL_Haptic* const device = OpenRumbler();
  if (device) SDL_HapticRumblePlay(device, kRumbleStrength, static_cast<Uint32>(duration.count()));
}
