#pragma once
// The pictures of linked sign-ins, kept for the life of the process.

#include <map>
#include <string>

#include "engine/ui/Sprite.h"

class Image;

class ProfilePicManager {
 public:
  static void GetPic(const std::string& profileId, Image* img);  // without a picture, the image stays as it is

  static inline std::map<std::string, Sprite> list;
};
