#include "shell/signin/ProfilePicManager.h"

#include <future>

#include "engine/platform/Window.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "foundation/FirstValues.h"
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

Picture DecodeWithinLimits(const std::string& bytes) {
  if (bytes.empty() || bytes.size() > ProfilePicManager::kMaxBytes ||
      StatesTooLarge(bytes, ProfilePicManager::kMaxSide)) {
    return {};
  }
  Picture picture = Picture::Decode(bytes);
  if (picture.width > ProfilePicManager::kMaxSide || picture.height > ProfilePicManager::kMaxSide) return {};
  return picture;
}

Picture DecodeBesideTheGame(const std::string& bytes) {
  Picture picture = DecodeWithinLimits(bytes);
  Picture::ForgetThreadState();
  return picture;
}

// Unpacking a large picture can take longer than a frame, so it is done beside the game; the picture is handed over
// in the first frame after it is ready. It outlives scene loads, as the pictures it keeps do.
class PictureDecoder : public Component {
 public:
  static PictureDecoder& Instance() {
    static Handle<PictureDecoder> decoder;
    if (!decoder) {
      Node* holder = Node::Create("ProfilePictures");
      holder->KeepAcrossScenes();
      decoder = holder->Add<PictureDecoder>();
    }
    return *decoder;
  }

  void Decode(std::string bytes, std::function<void(const Sprite&)> done) {
    Start(Deliver(std::async(std::launch::async, DecodeBesideTheGame, std::move(bytes)), std::move(done)));
  }

 private:
  static Routine Deliver(std::future<Picture> picture, std::function<void(const Sprite&)> done) {
    co_await Until([&picture] { return picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    done(Sprite::FromPicture(picture.get()));
  }
};

}  // namespace

Sprite ProfilePicManager::Decode(const std::string& bytes) { return Sprite::FromPicture(DecodeWithinLimits(bytes)); }

void ProfilePicManager::GetPic(const std::string& profileId, std::function<void(const Sprite&)> cb) {
  if (profileId.empty() || !IsPlainId(profileId)) return;
  if (const auto known = list.find(profileId); known != list.end()) return cb(known->second);
  SignInService& service = SignIn::Service();
  if (!service.IsInitialized(SignInKind::Facebook)) {
    return service.Initialize(SignInKind::Facebook, [profileId, cb] { GetPic(profileId, cb); });
  }
  service.FetchPicture(profileId, [profileId, cb](std::string bytes) {
    PictureDecoder::Instance().Decode(std::move(bytes), [profileId, cb](const Sprite& picture) {
      if (!picture) return;
      const Sprite& kept = list.try_emplace(profileId, picture).first->second;
      cb(kept);
    });
  });
}

void ProfilePicManager::GetPic(const std::string& profileId, Image* img) {
  GetPic(profileId, [target = Handle<Image>(img)](const Sprite& picture) {
    if (target) target->sprite = picture;
  });
}

namespace {

const bool kRemembered = FirstValues::Remember(ProfilePicManager::list);

}  // namespace
