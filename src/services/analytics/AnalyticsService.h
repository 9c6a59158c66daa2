// What the game asks of an outside analytics service: a key to start with, and named events.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace verdantOrb {

/// Numbers stay numbers; enumeration members travel as their member names.
using EventValue = std::variant<int32_t, int64_t, float, std::string>;
/// In the order in which they were added, which is the order in which they are sent.
using EventProperties = std::vector<std::pair<std::string, EventValue>>;

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;

  /// The service's own logging; the game switches it off before it initialises.
  virtual void SetLogging(bool enabled) = 0;
  virtual void Initialize(const std::string& apiKey) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void LogEvent(const std::string& name, const EventProperties& properties) = 0;
};

}  // namespace verdantOrb
