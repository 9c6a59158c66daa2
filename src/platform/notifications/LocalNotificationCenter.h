// The device's notifications, kept in "notifications.json" in the data folder so that the plans outlive the
// program. A plan that falls due while the game is in the background flashes the window; every delivery is
// logged, and a repeating plan moves on to its next time.
#pragma once

#include <vector>

#include "engine/files/BackgroundWriter.h"
#include "services/notifications/NotificationSystem.h"

namespace verdantOrb {

class LocalNotificationCenter : public INotificationSystem {
 public:
  static constexpr const char* kFileName = "notifications.json";

  /// Takes up the channel and the plans of an earlier run; a damaged file is kept aside.
  LocalNotificationCenter();

  void RegisterChannel(const NotificationChannel& newChannel) override;
  void CancelAll() override;
  void Schedule(const NotificationPlan& notification) override;
  void Update() override;

  const std::vector<NotificationPlan>& Plans() const { return plans; }
  const NotificationChannel& Channel() const { return channel; }
  int Delivered() const { return delivered; }

 private:
  void Save();
  void Deliver(const NotificationPlan& notification, bool isInBackground);

  NotificationChannel channel;
  std::vector<NotificationPlan> plans;
  engine::BackgroundWriter writer;
  bool wasInBackground = false;
  int delivered = 0;
};

}  // namespace verdantOrb
