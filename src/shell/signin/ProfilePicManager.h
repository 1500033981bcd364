#pragma once
// The pictures of linked sign-ins, fetched and unpacked without holding up the frame, and kept for the life of the
// process. A picture that is too large, can't be read or never comes leaves the image as it was: the guest, where the
// lobby put one first.

#include <functional>
#include <map>
#include <string>

#include "engine/ui/Sprite.h"

class Image;

class ProfilePicManager {
 public:
  static constexpr std::size_t kMaxBytes = 512 * 1024;
  static constexpr int kMaxSide = 1024;  // pixels

  // Nothing for an empty id, or one that is not plain letters and digits.
  static void GetPic(const std::string& profileId, std::function<void(const Sprite&)> cb);
  static void GetPic(const std::string& profileId, Image* img);

  static Sprite Decode(const std::string& bytes);  // empty for what is no picture, or one over the limits

  static inline std::map<std::string, Sprite> list;
};
