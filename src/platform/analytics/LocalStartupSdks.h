// The two start-up SDKs on the device. Each records its own events in a file of the data folder, as the
// analytics service does, and only once the app id of its settings is given.
#pragma once

#include <mutex>
#include <thread>
#include <vector>

#include "platform/analytics/EventLog.h"
#include "services/analytics/StartupSdks.h"

namespace verdantOrb {

/// The app ids of the two SDKs, from "config/analytics.json".
struct StartupSdkSettings {
  std::string appAnalyticsId;
  std::string appEventsId;

  RECORD_FIELDS(appAnalyticsId, appEventsId)
};

class LocalFirebaseSdk : public IFirebaseSdk {
 public:
  static constexpr const char* kFileName = "app-analytics.jsonl";

  explicit LocalFirebaseSdk(std::string appId) : appId(std::move(appId)) {}
  /// Waits for a check that is still under way.
  ~LocalFirebaseSdk() override = default;

  /// Answers from a thread of its own, as the real SDK does.
  std::shared_ptr<const DependencyCheck> CheckAndFixDependenciesAsync() override;
  std::string DefaultApp() override { return "[DEFAULT]"; }
  void LogEvent(const std::string& name) override;

 private:
  std::string appId;
  int tasks = 0;
  std::vector<std::jthread> workers;
};

class LocalFacebookSdk : public IFacebookSdk {
 public:
  static constexpr const char* kFileName = "app-events.jsonl";

  explicit LocalFacebookSdk(std::string appId) : appId(std::move(appId)) {}

  bool IsInitialized() const override { return isInitialized; }
  /// Without an app id it stays uninitialised. The game is never hidden by this SDK.
  void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame) override;
  void ActivateApp() override;
  void LogAppEvent(const std::string& name, float value,
                   const std::map<std::string, std::string>& parameters) override;

 private:
  std::string appId;
  bool isInitialized = false;
  EventLog log{kFileName};
};

}  // namespace verdantOrb
