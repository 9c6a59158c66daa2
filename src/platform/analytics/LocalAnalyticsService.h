// The analytics service on the device: events go into "analytics.jsonl" in the data folder, once the
// service was initialised with a key. The key itself is kept nowhere and never logged.
#pragma once

#include "platform/analytics/EventLog.h"

namespace verdantOrb {

class LocalAnalyticsService : public IAnalyticsService {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  void SetLogging(bool enabled) override { isLogging = enabled; }
  void Initialize(const std::string& apiKey) override;
  bool IsInitialized() const override { return isInitialized; }
  void LogEvent(const std::string& name, const EventProperties& properties) override;

 private:
  EventLog log{kFileName};
  bool isInitialized = false;
  bool isLogging = true;
};

}  // namespace verdantOrb
