// The part of the engine that nearly all game code uses, brought into the game's namespace.
#pragma once

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Reflection.h"
#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "engine/sound/SoundPlayer.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"

namespace verdantOrb {
using namespace engine;  // NOLINT(google-build-using-namespace)
}
