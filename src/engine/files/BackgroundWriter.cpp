/*
 * Runs ReplaceFile through std::async and keeps the future in a Job until Finish() collects it.
 * Such a future blocks when destroyed, so dropping the Job waits for the write.
 */
#include "engine/files/BackgroundWriter.h"

#include <future>
#include <utility>

namespace engine {

struct BackgroundWriter::Job {
  std::future<std::error_code> result;
};

BackgroundWriter::BackgroundWriter() = default;
BackgroundWriter::~BackgroundWriter() = default;

void BackgroundWriter::Start(Path file, std::string content, Path backup) {
  // Also discards an earlier result that was not collected.
  Finish();
  job = std::make_unique<Job>();
  job->result =
      std::async(std::launch::async, &ReplaceFile, std::move(file), std::move(content), std::move(backup));
}

bool BackgroundWriter::IsBusy() const {
  return job && job->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

std::optional<std::error_code> BackgroundWriter::Finish() {
  if (!job) return std::nullopt;
  // `job` is emptied here, so a second call returns none.
  return std::exchange(job, nullptr)->result.get();
}

}  // namespace engine
