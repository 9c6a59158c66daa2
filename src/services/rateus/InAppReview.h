// The device's own review flow, asked for a review before the game's rate-us window; where it cannot, the
// rate-us window stands in.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Common.h"

namespace verdantOrb {

/// One per process. A report may arrive on any thread; the flow waits for it on the main thread.
class InAppReview : public Component {
 public:
  /// The error's name, or none on success.
  using Report = std::function<void(std::optional<std::string> errorName)>;

  InAppReview();
  ~InAppReview() override;

  static InAppReview* Current() { return current.Get(); }

  /// Requests a review flow and launches it; on an error, opens the rate-us window for the state `Game`.
  void ShowRateUsGoogle();

 protected:
  virtual void RequestReviewFlow(Report done) = 0;
  virtual void LaunchReviewFlow(Report done) = 0;

 private:
  struct Pending;
  Routine RunFlow();

  static inline Handle<InAppReview> current;
};

}  // namespace verdantOrb
