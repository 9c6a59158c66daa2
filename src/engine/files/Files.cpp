/*
 * Reads, replaces and sets aside files through POSIX calls, and locks a folder against a second
 * process. ReplaceFile writes and syncs a temporary file, backs up the old one, renames the new
 * one into place and syncs the folder; a failed write or rename ends with the temporary file
 * removed. Errors travel as error codes or empty optionals, and only FolderLock throws.
 */
#include "engine/files/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Must be called right after the failing call, before another one changes errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

// Owns a descriptor and closes it on scope exit. A negative descriptor means that opening failed,
// which callers must test.
class OpenFile {
 public:
  OpenFile(const Path& file, int flags) : descriptor(open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor >= 0) close(descriptor);
  }

  const int descriptor;
};

Path WithSuffix(Path file, std::string_view suffix) { return file += suffix; }

std::error_code WriteAndSync(const Path& file, std::string_view content) {
  const OpenFile out(file, O_WRONLY | O_CREAT | O_TRUNC);
  if (out.descriptor < 0) return LastError();
  while (!content.empty()) {
    const ssize_t written = write(out.descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) return LastError();
    // A write may take only part of the content; the rest goes in the next round. An interrupted
    // call changes nothing and is repeated.
    if (written > 0) content.remove_prefix(static_cast<size_t>(written));
  }
  // Synced before the caller renames, so that the new name cannot reach the disk ahead of its
  // content.
  return fsync(out.descriptor) == 0 ? std::error_code() : LastError();
}

/// Best effort: a failure leaves the previous backup in place.
void BackUp(const Path& file, const Path& backup) {
  const Path next = WithSuffix(backup, ".tmp");
  std::error_code error;
  // A leftover from an interrupted run would make the hard link fail.
  fs::remove(next, error);
  // The link shares the old file's data, which survives under the backup name once ReplaceFile
  // renames over `file`. Where linking fails, a copy is tried.
  fs::create_hard_link(file, next, error);
  if (error) fs::copy_file(file, next, error);
  if (!error) fs::rename(next, backup, error);
}

}  // namespace

std::optional<std::string> ReadFile(const Path& file) {
  const OpenFile in(file, O_RDONLY);
  if (in.descriptor < 0) return std::nullopt;
  std::string content;
  std::array<char, 1 << 16> buffer;
  for (;;) {
    const ssize_t count = read(in.descriptor, buffer.data(), buffer.size());
    // Zero marks the end, so an empty file gives an empty string, not none. An error midway drops
    // what was read.
    if (count == 0) return content;
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) content.append(buffer.data(), static_cast<size_t>(count));
  }
}

bool FileExists(const Path& file) {
  std::error_code ignored;
  return fs::exists(file, ignored);
}

std::error_code ReplaceFile(const Path& file, std::string_view content, const Path& backup) {
  // Beside the target, hence in the same folder, so that the rename replaces it in one step. The
  // name is fixed: calls for the same file must not overlap.
  const Path temporary = WithSuffix(file, ".tmp");
  std::error_code error = WriteAndSync(temporary, content);
  if (!error && !backup.empty()) BackUp(file, backup);
  if (!error) fs::rename(temporary, file, error);
  if (error) {
    unlink(temporary.c_str());
    return error;
  }
  const OpenFile folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
  // Makes the rename itself durable. Its result is not reported, as the new file is already in
  // place.
  if (folder.descriptor >= 0) fsync(folder.descriptor);
  return {};
}

std::optional<Path> KeepAside(const Path& file) {
  Path aside;
  // If "save.damaged-1" exists, "save.damaged-2" is tried next, so earlier damaged files are kept.
  for (int n = 1; aside.empty() || FileExists(aside); ++n)
    aside = WithSuffix(file, fmt::format(".damaged-{}", n));
  std::error_code error;
  fs::rename(file, aside, error);
  return error ? std::nullopt : std::optional(aside);
}

FolderLock::FolderLock(const Path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  // The folder itself is locked, so that a read-only one can be claimed too.
  if (!error) descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(),
                                         (error ? error : LastError()).message()));
  }
  // LOCK_NB makes a held lock fail at once instead of waiting for the other process.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // Closed by hand, because a constructor that throws never runs its destructor.
    close(descriptor);
    throw std::runtime_error("another copy is already running on the data folder " + folder.string());
  }
}

// Closing the descriptor releases the lock.
FolderLock::~FolderLock() { close(descriptor); }

}  // namespace engine
