#include "shell/signin/ProfilePicManager.h"

#include "engine/ui/Image.h"

void ProfilePicManager::GetPic(const std::string& profileId, Image* img) {
  if (const auto known = list.find(profileId); known != list.end()) img->sprite = known->second;
}
