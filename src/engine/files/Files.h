// Reading and writing the player's files so that a crash or a full disk never leaves half of one.
// Everything here may run on any thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

using Path = std::filesystem::path;

/// None when it is missing or cannot be read.
std::optional<std::string> ReadFile(const Path& file);
bool FileExists(const Path& file);

/// Writes a temporary file, syncs it and renames it over `file`, which is whole at every moment: old or new.
/// With a `backup` path the old file is kept there. On failure the old file is untouched.
std::error_code ReplaceFile(const Path& file, std::string_view content, const Path& backup = {});

/// Renames a damaged file to "<name>.damaged-<n>" with the first free n. None when that failed.
std::optional<Path> KeepAside(const Path& file);

/// Claims a folder for this process, creating it when needed. The claim ends with the object or the process.
class FolderLock {
 public:
  /// Throws std::runtime_error when the folder cannot be made or another copy of the program holds it.
  explicit FolderLock(const Path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor = -1;
};

}  // namespace engine
