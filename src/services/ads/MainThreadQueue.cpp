/*
 * Guards two stores with one mutex: a list of steps and a single slot for a retry.
 */
#include "services/ads/MainThreadQueue.h"

namespace verdantOrb {

void MainThreadQueue::Post(Action step) {
  const std::scoped_lock lock(mutex);
  steps.push_back(std::move(step));
}

void MainThreadQueue::PostDelayed(Action step) {
  const std::scoped_lock lock(mutex);
  delayed = std::move(step);
}

std::vector<Action> MainThreadQueue::TakeAll() {
  const std::scoped_lock lock(mutex);
  // Moved out whole, so the caller runs the steps without the lock and a step may itself post.
  return std::exchange(steps, {});
}

Action MainThreadQueue::PeekDelayed() {
  const std::scoped_lock lock(mutex);
  return delayed;
}

void MainThreadQueue::ClearDelayed() {
  const std::scoped_lock lock(mutex);
  delayed = {};
}

}  // namespace verdantOrb
