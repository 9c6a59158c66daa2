// The in-app review of this device, which has none: it answers, on a thread of its own, that it is
// unavailable, so the game's own rate-us window stands in.
#pragma once

#include <thread>

#include "services/rateus/InAppReview.h"

namespace verdantOrb {

class DeviceReview : public InAppReview {
 public:
  ~DeviceReview() override;

 protected:
  void RequestReviewFlow(Report done) override;
  void LaunchReviewFlow(Report done) override;

 private:
  std::jthread answering;
};

}  // namespace verdantOrb
