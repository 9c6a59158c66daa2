// Sparks: each a soft round glow on a quad that faces the camera, added over what is drawn.

uniform mat4 viewProjection;
uniform vec3 cameraRight;
uniform vec3 cameraUp;

#ifdef VERTEX
layout(location = 0) in vec3 centre;
layout(location = 1) in vec2 corner;
layout(location = 2) in float size;
layout(location = 3) in vec4 colour;
out vec2 local;
out vec4 tint;

void main() {
  local = corner;
  tint = colour;
  vec3 world = centre + (cameraRight * corner.x + cameraUp * corner.y) * size;
  gl_Position = viewProjection * vec4(world, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 local;
in vec4 tint;
out vec4 fragColour;

void main() {
  float r = length(local);
  if (r >= 1.0) discard;
  // A hot core and a soft falloff.
  float glow = pow(1.0 - r, 2.0) + 0.6 * pow(1.0 - r, 8.0);
  fragColour = vec4(tint.rgb * tint.a * glow, 0.0);
}
#endif
