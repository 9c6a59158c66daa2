/*
 * Stands in for two SDKs by writing their events to local files, each only with an app id; consent
 * is still checked by EventLog.
 */
#include "platform/analytics/LocalStartupSdks.h"

namespace verdantOrb {

std::shared_ptr<const DependencyCheck> LocalFirebaseSdk::CheckAndFixDependenciesAsync() {
  auto check = std::make_shared<DependencyCheck>();
  check->taskId = ++tasks;
  const bool hasApp = !appId.empty();
  // The thread shares ownership of the check and copies the flag, so it touches no member. The
  // status is set before isDone announces it.
  workers.emplace_back([check, hasApp] {
    check->status = hasApp ? DependencyStatus::Available : DependencyStatus::UnavailableInvalid;
    check->isDone = true;
  });
  return check;
}

void LocalFirebaseSdk::LogEvent(const std::string& name) {
  if (!appId.empty()) EventLog(kFileName).Append(name, {});
}

void LocalFacebookSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)>) {
  isInitialized = !appId.empty();
  // Called before Init returns, and without an app id too, so callers must check IsInitialized.
  if (onInitComplete) onInitComplete();
}

void LocalFacebookSdk::ActivateApp() {
  if (isInitialized) log.Append("ACTIVATE_APP", {});
}

void LocalFacebookSdk::LogAppEvent(const std::string& name, float value,
                                   const std::map<std::string, std::string>& parameters) {
  if (!isInitialized) return;
  EventProperties properties{{"VALUE", value}};
  for (const auto& [key, text] : parameters) properties.emplace_back(key, text);
  log.Append(name, properties);
}

}  // namespace verdantOrb
