// What the game asks of the two outside SDKs that it only starts: one checks its parts and takes one event,
// the other reports that the app was opened.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Reflection.h"

namespace verdantOrb {

NAMED_ENUM(DependencyStatus, Available = 0, UnavailableDisabled = 1, UnavailableInvalid = 2,
           UnavailableMissing = 3, UnavailablePermission = 4, UnavailableUpdating = 5, UnavailableOther = 6);

/// Filled by the SDK on a thread of its own; `isDone` is set last, so the other fields may be read after it.
struct DependencyCheck {
  std::atomic<bool> isDone = false;
  DependencyStatus status = DependencyStatus::UnavailableOther;
  int taskId = 0;
};

class IFirebaseSdk {
 public:
  virtual ~IFirebaseSdk() = default;

  virtual std::shared_ptr<const DependencyCheck> CheckAndFixDependenciesAsync() = 0;
  /// The default app's text form, once the dependencies are available.
  virtual std::string DefaultApp() = 0;
  virtual void LogEvent(const std::string& name) = 0;
};

class IFacebookSdk {
 public:
  virtual ~IFacebookSdk() = default;

  virtual bool IsInitialized() const = 0;
  /// `onHideGame` is told false when the game is hidden by the SDK and true when it is shown again.
  virtual void Init(std::function<void()> onInitComplete,
                    std::function<void(bool isGameShown)> onHideGame) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, float value,
                           const std::map<std::string, std::string>& parameters) = 0;
};

}  // namespace verdantOrb
