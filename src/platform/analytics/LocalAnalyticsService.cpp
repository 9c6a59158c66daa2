/*
 * Passes events to the log once a non-empty key has been given, and drops them before that.
 */
#include "platform/analytics/LocalAnalyticsService.h"

#include "core/Common.h"

namespace verdantOrb {

void LocalAnalyticsService::Initialize(const std::string& apiKey) {
  isInitialized = !apiKey.empty();
  if (isLogging) Log::Info("Analytics initialised: {}", isInitialized ? "yes" : "no key");
}

void LocalAnalyticsService::LogEvent(const std::string& name, const EventProperties& properties) {
  if (!isInitialized) return;
  // Consent is checked in here, so an initialised service may still record nothing.
  const bool written = log.Append(name, properties);
  if (isLogging) Log::Info("Analytics {} {}", name, written ? "recorded" : "not recorded");
}

}  // namespace verdantOrb
