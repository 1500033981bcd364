#include "shell/signin/ProfilePicManager.h"

#include "engine/platform/Window.h"
#include "engine/ui/Image.h"
#include "services/signin/SignInService.h"

namespace {

// A small file can still unpack into a huge picture, so a PNG's stated size is read before it is.
bool StatesTooLarge(const std::string& bytes, int maxSide) {
  constexpr std::string_view kPng = "\x89PNG\r\n\x1a\n";
  constexpr std::size_t kWidthAt = 16, kHeightAt = 20;
  if (!bytes.starts_with(kPng) || bytes.size() < kHeightAt + 4) return false;
  const auto side = [&bytes](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  const auto limit = static_cast<std::uint32_t>(maxSide);
  return side(kWidthAt) > limit || side(kHeightAt) > limit;
}

// A service's id goes into the address of its picture, so only one of plain letters and digits is asked for.
bool IsPlainId(const std::string& id) {
  return std::ranges::all_of(
      id, [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

}  // namespace

Sprite ProfilePicManager::Decode(const std::string& bytes) {
  if (bytes.empty() || bytes.size() > kMaxBytes || StatesTooLarge(bytes, kMaxSide)) return {};
  Picture picture = Picture::Decode(bytes);
  if (picture.width > kMaxSide || picture.height > kMaxSide) return {};
  return Sprite::FromPicture(std::move(picture));
}

void ProfilePicManager::GetPic(const std::string& profileId, std::function<void(const Sprite&)> cb) {
  if (profileId.empty() || !IsPlainId(profileId)) return;
  if (const auto known = list.find(profileId); known != list.end()) return cb(known->second);
  SignInService& service = SignIn::Service();
  if (!service.IsInitialized(SignInKind::Facebook)) {
    return service.Initialize(SignInKind::Facebook, [profileId, cb] { GetPic(profileId, cb); });
  }
  service.FetchPicture(profileId, [profileId, cb](const std::string& bytes) {
    const Sprite picture = Decode(bytes);
    if (!picture) return;
    const Sprite& kept = list.try_emplace(profileId, picture).first->second;
    cb(kept);
  });
}

void ProfilePicManager::GetPic(const std::string& profileId, Image* img) {
  GetPic(profileId, [target = Handle<Image>(img)](const Sprite& picture) {
    if (target) target->sprite = picture;
  });
}
