// Starts the app-events SDK on its first frame and reports that the app was opened.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/Common.h"
#include "core/screens/PopupPause.h"
#include "services/analytics/StartupSdks.h"

namespace verdantOrb {

class FBAnalytics : public Component {
 public:
  explicit FBAnalytics(std::unique_ptr<IFacebookSdk> sdk) : sdk(std::move(sdk)) {}

  void LogEvent(const std::string& description, float value,
                const std::map<std::string, std::string>& properties);

 protected:
  void OnCreate() override { node.KeepAcrossScenes(); }
  void OnStart() override;

 private:
  std::unique_ptr<IFacebookSdk> sdk;
  /// Held while the SDK hides the game.
  PopupPause hidden{PopupPause::Kind::Time};
};

}  // namespace verdantOrb
