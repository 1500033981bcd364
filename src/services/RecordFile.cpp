#include "services/RecordFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

// A draft is the next version of a file, written beside it and then renamed over it. A kill leaves a draft behind.
constexpr std::string_view kDraftMark = ".draft-";
constexpr std::string_view kDraftPattern = "XXXXXX";

void SetAside(const fs::path& file) {
  std::error_code error;
  fs::path aside = file.string() + ".damaged";
  for (int copy = 2; fs::exists(aside, error); ++copy) aside = fmt::format("{}.damaged{}", file.string(), copy);
  fs::rename(file, aside, error);
  if (error) {
    Log::Warning("{} is damaged and cannot be set aside ({}); starting with defaults", file.string(), error.message());
  } else {
    Log::Warning("{} is damaged; it is kept as {}, starting with defaults", file.string(), aside.filename().string());
  }
}

// Drafts that a killed process left: they were never the file, and nobody is writing them now.
void RemoveLeftDrafts(const fs::path& file) {
  const std::string prefix = file.filename().string() + std::string(kDraftMark);
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == prefix.size() + kDraftPattern.size() && name.starts_with(prefix))
      fs::remove(entry.path(), error);
  }
}

bool WriteAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(descriptor, text.data(), text.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) text.remove_prefix(written);
  }
  return fsync(descriptor) == 0;
}

// Makes a rename in the folder outlast a power cut.
bool SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool synced = fsync(descriptor) == 0;
  close(descriptor);
  return synced;
}

}  // namespace

nlohmann::json RecordFile::Read(const fs::path& file) {
  std::error_code error;
  RemoveLeftDrafts(file);
  if (!fs::exists(file, error)) return nlohmann::json::object();
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  nlohmann::json record = nlohmann::json::parse(text.str(), nullptr, false);
  if (record.is_object()) return record;
  SetAside(file);
  return nlohmann::json::object();
}

bool RecordFile::Write(const fs::path& file, const nlohmann::json& record) {
  std::error_code ignored;  // creating the draft fails too, and says why
  fs::create_directories(file.parent_path(), ignored);
  std::string draft = file.string() + std::string(kDraftMark) + std::string(kDraftPattern);
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);  // only its owner may read it
  const bool written = descriptor >= 0 && WriteAll(descriptor, ToText(record)) &&
                       rename(draft.c_str(), file.c_str()) == 0 && SyncFolder(file.parent_path());
  const int why = errno;
  if (descriptor >= 0) {
    close(descriptor);
    if (!written) unlink(draft.c_str());
  }
  if (!written) Log::Warning("Cannot write {}: {}", file.string(), std::strerror(why));
  return written;
}

std::string RecordFile::ToText(const nlohmann::json& record) {
  return record.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}
