// The parts of guns and rockets: a lit surface of one colour with a glint, and an optional glow of its own
// that light does not dim (muzzles, lamps, engine bells). A round sphere may be drawn traced (TRACED_SPHERE,
// see traced-sphere.glsl).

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

void main() {
  vec4 world = model * vec4(position, 1.0);
  worldPosition = world.xyz;
  worldNormal = mat3(model) * normal;
  gl_Position = viewProjection * world;
}
#endif
#endif

#ifdef FRAGMENT
uniform vec3 cameraPosition;
uniform vec3 lightDirection;
uniform vec4 lightColour;
uniform float ambient;
uniform vec4 baseColour;
uniform float emission;
uniform float shininess;
#ifdef TRACED_SPHERE
#include "traced-sphere.glsl"
#else
in vec3 worldPosition;
in vec3 worldNormal;
#endif
out vec4 fragColour;

void main() {
#ifdef TRACED_SPHERE
  vec3 worldPosition;
  SphereHit hit = TracedPixel(false, worldPosition);
  vec3 worldNormal = mat3(model) * hit.local;
#endif
  vec3 n = normalize(worldNormal);
  vec3 toEye = normalize(cameraPosition - worldPosition);
  float lit = max(dot(n, lightDirection), 0.0);
  vec3 halfway = normalize(lightDirection + toEye);
  float glint = pow(max(dot(n, halfway), 0.0), max(shininess, 1.0)) * 0.7;
  // The rim catches the blue of the planet's air, so a dark side still reads as a shape.
  float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * 0.35;
  vec3 shade = baseColour.rgb * (0.2 + ambient + 0.95 * lit) * lightColour.rgb + glint * lightColour.rgb +
               rim * vec3(0.35, 0.6, 1.0);
  fragColour = vec4(mix(shade, baseColour.rgb * 1.4, clamp(emission, 0.0, 1.0)), 1.0);
}
#endif
