// The device's own record of analytics events: one JSON line per event in a file of the data folder,
// `{"event":NAME,"properties":{...}}` with the properties in their order. Nothing is recorded before the
// player has accepted the privacy policy.
#pragma once

#include <cstdint>
#include <string>

#include "services/analytics/AnalyticsService.h"

namespace verdantOrb {

class EventLog {
 public:
  /// A file that would pass `rotateBytes` is first moved to "<fileName>.1", replacing an older one.
  explicit EventLog(std::string fileName, std::uintmax_t rotateBytes = 1024 * 1024)
      : fileName(std::move(fileName)), rotateBytes(rotateBytes) {}

  /// False when nothing was written: no consent yet, or the disk refused.
  bool Append(const std::string& event, const EventProperties& properties) const;
  static bool HasConsent();
  const std::string& FileName() const { return fileName; }

 private:
  std::string fileName;
  std::uintmax_t rotateBytes;
};

}  // namespace verdantOrb
