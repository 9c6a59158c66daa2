// Calls delayed in real time, which run on while the time scale is 0. One runner per scene.
#pragma once

#include <functional>
#include <vector>

#include "core/Common.h"

namespace verdantOrb {

using Invokable = std::function<void()>;

/// Calls still waiting when the scene is unloaded are dropped with it.
class Invoker : public Component {
 public:
  struct InvokableItem {
    Invokable func;
    /// Seconds of real time since start-up.
    double executeAtTime = 0;
  };

  /// The scene's runner, made on first use.
  static Invoker& Instance();
  /// Runs `func` once, `delaySeconds` of real time from now; a call queued from a call waits for the next
  /// frame at least.
  static void InvokeDelayed(Invokable func, float delaySeconds);

  /// The real time between the last two frames.
  double RealDeltaTime() const { return fRealDeltaTime; }

 protected:
  void OnUpdate() override;

 private:
  std::vector<InvokableItem> invokeList;
  std::vector<InvokableItem> invokeListPendingAddition;
  double fRealTimeLastFrame = 0;
  double fRealDeltaTime = 0;

  static inline Handle<Invoker> instance;
};

}  // namespace verdantOrb
