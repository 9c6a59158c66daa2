/*
 * Runs the review as two steps, request and launch, each waiting on a shared record that its
 * report fills in. An error in either step ends in the rate-us window.
 */
#include "services/rateus/InAppReview.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "services/rateus/RateUsManager.h"

namespace verdantOrb {

/// The answer of one step, written by the reporting thread and read by the flow.
struct InAppReview::Pending {
  std::mutex mutex;
  std::atomic<bool> isDone = false;
  std::optional<std::string> error;

  // The report holds a share of its own record, so one that arrives after the flow has gone still
  // writes to live memory.
  Report Reporter(const std::shared_ptr<Pending>& self) {
    return [self](std::optional<std::string> errorName) {
      {
        const std::scoped_lock lock(self->mutex);
        self->error = std::move(errorName);
      }
      // Set last: the flow reads the error as soon as it sees this flag, so the error must already
      // be stored.
      self->isDone = true;
    };
  }
  std::optional<std::string> Error() {
    const std::scoped_lock lock(mutex);
    return error;
  }
};

InAppReview::InAppReview() { current = this; }

InAppReview::~InAppReview() = default;

void InAppReview::ShowRateUsGoogle() { StartRoutine(RunFlow()); }

Routine InAppReview::RunFlow() {
  auto request = std::make_shared<Pending>();
  RequestReviewFlow(request->Reporter(request));
  auto& requestDone = request->isDone;
  co_await Until([&requestDone] { return requestDone.load(); });
  std::optional<std::string> error = request->Error();
  // A failed request skips the launch and keeps its error for the fallback below.
  if (!error) {
    auto launch = std::make_shared<Pending>();
    LaunchReviewFlow(launch->Reporter(launch));
    auto& launchDone = launch->isDone;
    co_await Until([&launchDone] { return launchDone.load(); });
    error = launch->Error();
  }
  if (!error) co_return;
  Log::Info("The in-app review is unavailable: {}", *error);
  RateUsManager::ShowRateUsWindows(StateGameEnum::Game);
}

}  // namespace verdantOrb
