/*
 * Ties the action to the current engine's quit signal under the owner.
 */
#include "core/helpers/Singleton.h"

#include "engine/Engine.h"

namespace verdantOrb {

void WhenQuitting(const Tracked& owner, Action action) {
  Engine::Current().onQuit.Connect(owner, std::move(action));
}

}  // namespace verdantOrb
