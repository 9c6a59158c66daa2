// The glow of the air around the planet, on a disc that faces the camera. Air_Clearness turns it from orange
// haze (0) to clear blue (1); planetShare is the planet's radius as a share of the disc's.

uniform mat4 viewProjection;
uniform mat4 model;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
out vec2 local;
out vec3 worldOffset;

void main() {
  local = uv * 2.0 - 1.0;
  vec4 world = model * vec4(position, 1.0);
  worldOffset = mat3(model) * position;
  gl_Position = viewProjection * world;
}
#endif

#ifdef FRAGMENT
uniform vec3 lightDirection;
uniform float Air_Clearness;
uniform float planetShare;
uniform float strength;
in vec2 local;
in vec3 worldOffset;
out vec4 fragColour;

const vec3 kHaze = vec3(1.0, 0.5, 0.16);
const vec3 kClearAir = vec3(0.30, 0.60, 1.0);

void main() {
  float r = length(local);
  if (r >= 1.0) discard;
  float clear = clamp(Air_Clearness, 0.0, 1.0);
  vec3 airColour = mix(kHaze, kClearAir, clear);
  // Out from the rim it fades; within the disc the planet hides it.
  float outside = (r - planetShare) / (1.0 - planetShare);
  float glow = outside > 0.0 ? pow(1.0 - outside, 3.2) : smoothstep(planetShare * 0.9, planetShare, r);
  // Brighter toward the sun, never dark on the night side.
  float towardSun = dot(normalize(worldOffset + vec3(1e-5)), lightDirection);
  glow *= 0.45 + 0.55 * smoothstep(-0.6, 0.7, towardSun);
  glow *= strength * (0.8 + 0.4 * (1.0 - clear));
  fragColour = vec4(airColour * glow, 0.0);
}
#endif
