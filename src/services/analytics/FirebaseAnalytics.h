// Starts the app-analytics SDK on its first frame and keeps its default app once its parts are in place.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/helpers/Singleton.h"
#include "services/analytics/StartupSdks.h"

namespace verdantOrb {

class FirebaseAnalytics : public Singleton<FirebaseAnalytics> {
 public:
  explicit FirebaseAnalytics(std::unique_ptr<IFirebaseSdk> sdk);

  void Init();
  /// None until the check has answered that everything is available.
  const std::optional<std::string>& App() const { return firebaseApp; }

 protected:
  void OnCreate() override;
  void OnStart() override { Init(); }

 private:
  /// The SDK answers on a thread of its own; the answer is taken up here, on the main thread.
  Routine AwaitCheck(std::shared_ptr<const DependencyCheck> check);

  std::unique_ptr<IFirebaseSdk> sdk;
  std::optional<std::string> firebaseApp;
};

}  // namespace verdantOrb
