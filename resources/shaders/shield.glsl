// The planet's shield: a bubble of light, bright at its rim and nearly clear where it is seen face on, with
// slow bands of light drifting over it. Drawn premultiplied over the planet and its halo. It may be drawn as a
// traced sphere (TRACED_SPHERE, see traced-sphere.glsl): then in two passes, its far side and then its near
// side. The mesh draws a pixel's two sides in the order of their facets instead; the two glows over each
// other look the same in either order, within a level or two.

uniform mat4 viewProjection;
uniform mat4 model;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
#ifdef TRACED_SPHERE
uniform vec3 cameraPosition;
#include "traced-sphere.glsl"
#else
out vec3 worldPosition;
out vec3 worldNormal;
out vec3 localPosition;

void main() {
  vec4 world = model * vec4(position, 1.0);
  worldPosition = world.xyz;
  worldNormal = mat3(model) * normal;
  localPosition = position;
  gl_Position = viewProjection * world;
}
#endif
#endif

#ifdef FRAGMENT
uniform vec3 cameraPosition;
uniform vec3 lightDirection;
uniform float time;
uniform vec4 shieldColour;
#ifdef TRACED_SPHERE
#include "traced-sphere.glsl"
// Which of the ray's two meetings with the bubble this pass draws: 0 the far one, 1 the near one.
uniform float tracedLayer;
#else
in vec3 worldPosition;
in vec3 worldNormal;
in vec3 localPosition;
#endif
out vec4 fragColour;

vec4 Shade(vec3 worldPosition, vec3 worldNormal, vec3 localPosition) {
  vec3 n = normalize(worldNormal);
  vec3 toEye = normalize(cameraPosition - worldPosition);
  // The far side is seen through the near one; both glow at the rim.
  float facing = abs(dot(n, toEye));
  float rim = pow(1.0 - facing, 3.0);
  float bands = 0.5 + 0.5 * sin(localPosition.y * 18.0 - time * 1.6 + sin(localPosition.x * 5.0 + time * 0.7) * 1.5);
  float towardSun = 0.75 + 0.25 * dot(n, lightDirection);
  float alpha = clamp((0.05 + 0.85 * rim + 0.06 * bands * (1.0 - rim)) * towardSun, 0.0, 0.95);
  vec3 colour = mix(shieldColour.rgb, vec3(0.92, 0.98, 1.0), rim * rim * 0.6);
  return vec4(colour * alpha, alpha);
}

void main() {
#ifdef TRACED_SPHERE
  vec3 worldPosition;
  SphereHit hit = TracedPixel(tracedLayer < 0.5, worldPosition);
  fragColour = Shade(worldPosition, mat3(model) * hit.local, hit.local);
#else
  fragColour = Shade(worldPosition, worldNormal, localPosition);
#endif
}
#endif
