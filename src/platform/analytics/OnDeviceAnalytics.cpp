/*
 * Installs the local analytics service in the shared client, then loads the startup settings and
 * hangs two nodes under the scene root. Each node carries an analytics component built around a
 * local SDK that takes its own id from those settings.
 */
#include "platform/analytics/OnDeviceAnalytics.h"

#include "engine/files/Config.h"
#include "engine/scene/SceneTree.h"
#include "platform/analytics/LocalAnalyticsService.h"
#include "platform/analytics/LocalStartupSdks.h"
#include "services/analytics/AnalyticsClient.h"
#include "services/analytics/FBAnalytics.h"
#include "services/analytics/FirebaseAnalytics.h"

namespace verdantOrb {

void InstallOnDeviceAnalytics() {
  AnalyticsClient::Instance().Use(std::make_unique<LocalAnalyticsService>());
  const auto settings = LoadConfig<StartupSdkSettings>("config/analytics.json");
  Scenes()
      .Root()
      .AddChild("FirebaseAnalytics")
      .Add<FirebaseAnalytics>(std::make_unique<LocalFirebaseSdk>(settings.appAnalyticsId));
  Scenes()
      .Root()
      .AddChild("FBAnalytics")
      .Add<FBAnalytics>(std::make_unique<LocalFacebookSdk>(settings.appEventsId));
}

}  // namespace verdantOrb
