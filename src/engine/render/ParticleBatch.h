// The 3D view's batch of sparks: every emitter's sparks in one draw, added over what is drawn.
#pragma once

#include "engine/base/Math.h"

namespace engine {

class Graphics;

/// Draws the sparks of every active emitter as quads that face the camera; returns how many.
int DrawParticleBatch(Graphics& graphics, const Mat4& viewProjection, Vec3 cameraRight, Vec3 cameraUp);

}  // namespace engine
