/*
 * Brings up the app-events SDK, reports the opening once it is ready, and holds or releases the
 * pause as the SDK hides or shows the game.
 */
#include "services/analytics/FBAnalytics.h"

namespace verdantOrb {

void FBAnalytics::OnStart() {
  if (!sdk) return;
  if (sdk->IsInitialized()) return sdk->ActivateApp();
  IFacebookSdk& started = *sdk;
  sdk->Init(
      [&started] {
        if (started.IsInitialized()) {
          started.ActivateApp();
        } else {
          Log::Info("Failed to Initialize the Facebook SDK");
        }
      },
      [self = Handle<FBAnalytics>(*this)](bool isGameShown) {
        // The SDK keeps this callback and may call it after the component is gone, so the handle
        // is tested first.
        if (!self) return;
        if (isGameShown) {
          self->hidden.Release();
        } else {
          self->hidden.Hold();
        }
      });
}

void FBAnalytics::LogEvent(const std::string& description, float value,
                           const std::map<std::string, std::string>& properties) {
  if (sdk) sdk->LogAppEvent(description, value, properties);
}

}  // namespace verdantOrb
