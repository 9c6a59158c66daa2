// Replaces a file on another thread, so that the disk never stalls a frame.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/files/Files.h"

namespace engine {

/// One write at a time; the destructor waits for it.
class BackgroundWriter {
 public:
  BackgroundWriter();
  ~BackgroundWriter();

  /// Starts ReplaceFile, after waiting for a write that is still under way.
  void Start(Path file, std::string content, Path backup = {});
  bool IsBusy() const;
  /// Waits for the last write and hands over its result, once. None when there is no result to give.
  std::optional<std::error_code> Finish();

 private:
  struct Job;
  std::unique_ptr<Job> job;
};

}  // namespace engine
