/*
 * Gives both review requests the same "ReviewUnavailable" report from a worker thread, which is
 * joined before another one starts.
 */
#include "platform/rateus/DeviceReview.h"

namespace verdantOrb {

DeviceReview::~DeviceReview() = default;

void DeviceReview::RequestReviewFlow(Report done) {
  if (answering.joinable()) answering.join();
  answering = std::jthread([done = std::move(done)] { done("ReviewUnavailable"); });
}

void DeviceReview::LaunchReviewFlow(Report done) { RequestReviewFlow(std::move(done)); }

}  // namespace verdantOrb
