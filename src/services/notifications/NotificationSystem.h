// What the game asks of the device's notifications: one channel, plans, and cancelling them all.
#pragma once

#include <string>

#include "engine/time/DateTime.h"

namespace verdantOrb {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 0;
  bool canBypassDnd = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  int lockScreenVisibility = 0;
};

struct NotificationPlan {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  engine::DateTime fireTime;
  /// Hours between repeats after the first fire time.
  float repeatHours = 0;
  bool shouldAutoCancel = true;
  int number = 1;
  std::string channelId;
};

class INotificationSystem {
 public:
  virtual ~INotificationSystem() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// Planned and shown alike.
  virtual void CancelAll() = 0;
  virtual void Schedule(const NotificationPlan& notification) = 0;
  /// Once a frame, for a system that delivers from inside the running program.
  virtual void Update() {}
};

}  // namespace verdantOrb
