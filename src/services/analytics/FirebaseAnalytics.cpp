/*
 * Runs the SDK's dependency check from the first frame, waits for it in a routine, and stores the
 * default app and sends one event when the answer is Available.
 */
#include "services/analytics/FirebaseAnalytics.h"

namespace verdantOrb {

FirebaseAnalytics::FirebaseAnalytics(std::unique_ptr<IFirebaseSdk> sdk) : sdk(std::move(sdk)) {
  BecomeInstance();
}

void FirebaseAnalytics::OnCreate() { node.KeepAcrossScenes(); }

void FirebaseAnalytics::Init() {
  Log::Info("Init FirebaseAnalytics");
  if (!sdk) return;
  StartRoutine(AwaitCheck(sdk->CheckAndFixDependenciesAsync()));
}

Routine FirebaseAnalytics::AwaitCheck(std::shared_ptr<const DependencyCheck> check) {
  // The raw pointer stays valid across the wait because the routine's own parameter shares
  // ownership of the check.
  const DependencyCheck* answer = check.get();
  co_await Until([answer] { return answer->isDone.load(); });
  Log::Info("FirebaseAnalytics{}", NameOf(answer->status));
  if (answer->status != DependencyStatus::Available) {
    Log::Error("{}", Format("Could not resolve all Firebase dependencies: {0}", NameOf(answer->status)));
  } else {
    firebaseApp = sdk->DefaultApp();
    sdk->LogEvent("INIT_FIREBASE");
    Log::Info("firebaseApp{}", *firebaseApp);
  }
  Log::Info("FirebaseAnalytics id= {}", answer->taskId);
}

}  // namespace verdantOrb
