/*
 * Brings image files and encoded bytes into tightly packed RGBA pixels, and writes such pixels out
 * as PNG. Load and Decode both go through Adopt and differ on failure: one throws, the other
 * returns an empty picture.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/platform/Window.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of `loaded`. A null, as from a failed load, passes through and comes out as an
// empty picture.
Picture Adopt(SDL_Surface* loaded) {
  const Surface original(loaded, SDL_FreeSurface);
  const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
  if (!rgba) return {};
  const std::size_t row = rgba->w * 4;
  Picture picture{rgba->w, rgba->h, std::vector<std::uint8_t>(row * rgba->h)};
  // Row by row, since SDL may pad its rows: `pitch` can be larger than width * 4.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&picture.pixels[y * row], static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
  }
  return picture;
}

}  // namespace

Picture Picture::Load(const std::filesystem::path& file) {
  Picture picture = Adopt(IMG_Load(file.c_str()));
  if (picture.pixels.empty()) throw AssetError(file.string() + ": " + IMG_GetError());
  return picture;
}

Picture Picture::Decode(const std::string& bytes) {
  return Adopt(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
}

void Picture::ForgetThreadState() { SDL_TLSCleanup(); }

void Picture::SavePng(const std::filesystem::path& file) const {
  // The surface borrows `pixels` without copying them, so it must not outlive this picture.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(file.string() + ": " + IMG_GetError());
  }
}
