// The local notifications that a timed upgrade asks for: every scheduled one is cancelled, then these
// planned.
#pragma once

#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace verdantOrb {

struct PlannedNotification {
  engine::DateTime when;
  /// Text key of the message.
  std::string textKey;
  float repeatHours = 0;
  std::string smallIcon;
  std::string largeIcon;
};

/// Replaces every scheduled notification.
struct ReminderPlan {
  std::vector<PlannedNotification> notifications;
};

}  // namespace verdantOrb
