#pragma once
// The folder that holds one player's files. Only one running game can hold it at a time.

#include <filesystem>
#include <string>

class Profile {
 public:
  // Under the XDG data folder. A name that could leave that folder throws std::runtime_error.
  static std::filesystem::path FolderOf(const std::string& name);

  explicit Profile(std::filesystem::path folder);  // makes and locks it; throws std::runtime_error
  Profile(const Profile&) = delete;
  ~Profile();

  const std::filesystem::path& Folder() const { return folder; }

 private:
  std::filesystem::path folder;
  int lock = -1;
};
