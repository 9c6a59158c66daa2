// Steps handed over from any thread, run later on the main thread in the order they came.
#pragma once

#include <mutex>
#include <vector>

#include "core/Common.h"

namespace verdantOrb {

class MainThreadQueue {
 public:
  /// Safe from any thread.
  void Post(Action step);
  /// Keeps one step for a later retry, in place of any kept before. Safe from any thread.
  void PostDelayed(Action step);

  /// Takes every posted step and empties the queue in the same locked step.
  std::vector<Action> TakeAll();
  /// The kept retry, which stays kept; empty when there is none.
  Action PeekDelayed();
  void ClearDelayed();

 private:
  std::mutex mutex;
  std::vector<Action> steps;
  Action delayed;
};

}  // namespace verdantOrb
