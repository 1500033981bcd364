/*
 * Turns a profile's name into a folder and holds that folder for one process by a lock on a file
 * in it. The constructor makes the folder, takes the lock and then checks for write access. The
 * open descriptor carries the lock, so closing it in the destructor lets the next game in; the
 * lock file itself stays.
 */
#include "app/Profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

std::filesystem::path Profile::FolderOf(const std::string& name) {
  const auto isPlain = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '_'; };
  if (name.empty() || !std::ranges::all_of(name, isPlain)) {
    throw std::runtime_error("--profile: \"" + name + "\" has to be made of letters, digits, - and _");
  }
  // A relative XDG_DATA_HOME is passed over. With HOME=/home/player, the name "default" then gives
  // /home/player/.local/share/tandrel/default.
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') return std::filesystem::path(data) / "tandrel" / name;
  const char* home = std::getenv("HOME");
  if (!home) throw std::runtime_error("neither XDG_DATA_HOME nor HOME says where the player's files go");
  return std::filesystem::path(home) / ".local/share/tandrel" / name;
}

Profile::Profile(std::filesystem::path where) : folder(std::move(where)) {
  // A failure to make the folder isn't thrown here; if open then fails too, the message gives this
  // earlier cause instead of errno.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Without O_CLOEXEC a program started by the game would inherit the descriptor and could keep
  // the lock after the game has ended.
  lock = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock < 0) {
    throw std::runtime_error(folder.string() +
                             " can't be written: " + (error ? error.message() : std::strerror(errno)));
  }
  if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
    // The destructor doesn't run when the constructor throws, so each throw after a successful
    // open closes the descriptor first.
    close(lock);
    throw std::runtime_error("the profile " + folder.filename().string() +
                             " is already being played; use --profile NAME for a second player");
  }
  // A lock that is left from an earlier game opens even in a folder that has since become read-only, where every
  // setting and the sign-in would be lost without a word.
  if (access(folder.c_str(), W_OK) != 0) {
    // Kept before close, which may change errno.
    const int why = errno;
    close(lock);
    throw std::runtime_error(folder.string() + " can't be written: " + std::strerror(why));
  }
}

Profile::~Profile() { close(lock); }
