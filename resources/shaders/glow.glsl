// Light with no surface, added over what is drawn: beams and flashes on round meshes, brightest where they
// face the eye, and rings on quads. `_progress` runs a ring from its start (0) to gone (1); `_TintColor`
// is the colour, its alpha the strength. A round sphere may be drawn traced (TRACED_SPHERE, see
// traced-sphere.glsl), its far side and then its near side.

uniform mat4 viewProjection;
uniform mat4 model;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
#ifdef TRACED_SPHERE
uniform vec3 cameraPosition;
#include "traced-sphere.glsl"
#else
out vec3 worldPosition;
out vec3 worldNormal;
out vec2 surfacePoint;

void main() {
  vec4 world = model * vec4(position, 1.0);
  worldPosition = world.xyz;
  worldNormal = mat3(model) * normal;
  surfacePoint = uv;
  gl_Position = viewProjection * world;
}
#endif
#endif

#ifdef FRAGMENT
uniform vec3 cameraPosition;
uniform vec4 _TintColor;
uniform float ring;
uniform float _progress;
#ifdef TRACED_SPHERE
#include "traced-sphere.glsl"
// Which of the ray's two meetings with the sphere this pass draws: 0 the far one, 1 the near one.
uniform float tracedLayer;
#else
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 surfacePoint;
#endif
out vec4 fragColour;

vec4 Shade(vec3 worldPosition, vec3 worldNormal, vec2 surfacePoint) {
  float glow;
  if (ring > 0.0) {
    // A ring that widens and fades as the progress runs.
    float r = length(surfacePoint * 2.0 - 1.0);
    float p = clamp(_progress, 0.0, 1.0);
    float radius = 0.25 + 0.7 * p;
    float band = 1.0 - smoothstep(0.0, 0.09 + 0.1 * p, abs(r - radius));
    float core = (1.0 - smoothstep(0.0, 0.3, r)) * (1.0 - p);
    glow = (band + core) * (1.0 - p) * step(r, 1.0);
  } else {
    vec3 n = normalize(worldNormal);
    float facing = abs(dot(n, normalize(cameraPosition - worldPosition)));
    glow = pow(facing, 1.5) * 1.2;
  }
  return vec4(_TintColor.rgb * _TintColor.a * glow, 0.0);
}

void main() {
#ifdef TRACED_SPHERE
  // Both sides of a sphere glow, as the mesh's are both drawn; added, in either order.
  vec3 worldPosition;
  SphereHit hit = TracedPixel(tracedLayer < 0.5, worldPosition);
  vec2 surfacePoint = ring > 0.0 ? MapOnFacet(hit, model, discPoint - cameraPosition) : vec2(0.0);
  fragColour = Shade(worldPosition, mat3(model) * hit.local, surfacePoint);
#else
  fragColour = Shade(worldPosition, worldNormal, surfacePoint);
#endif
}
#endif
