#include "core/helpers/Invoker.h"

#include "engine/scene/SceneTree.h"

namespace verdantOrb {

Invoker& Invoker::Instance() {
  if (!instance) instance = Scenes().Root().AddChild("Invoker").Add<Invoker>();
  return *instance;
}

void Invoker::InvokeDelayed(Invokable func, float delaySeconds) {
  // Before the first frame the clocks still read 0, and the delay counts from start-up.
  const double now = Clock().GameTime() == 0 ? 0 : Clock().RealTime();
  Instance().invokeListPendingAddition.push_back({std::move(func), now + delaySeconds});
}

void Invoker::OnUpdate() {
  const double now = Clock().RealTime();
  fRealDeltaTime = now - fRealTimeLastFrame;
  fRealTimeLastFrame = now;
  for (auto& item : invokeListPendingAddition) invokeList.push_back(std::move(item));
  invokeListPendingAddition.clear();

  // Calls queued from here go to the pending list, so this one stays as it is while it runs.
  std::vector<InvokableItem> waiting;
  for (auto& item : invokeList) {
    if (item.executeAtTime > now) {
      waiting.push_back(std::move(item));
    } else if (item.func) {
      item.func();
    }
  }
  invokeList = std::move(waiting);
}

}  // namespace verdantOrb
