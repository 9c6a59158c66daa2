// A satellite's parts: a lit surface of one colour; with `cells` above 0, the grid of a solar panel.

uniform mat4 viewProjection;
uniform mat4 model;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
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

#ifdef FRAGMENT
uniform vec3 cameraPosition;
uniform vec3 lightDirection;
uniform vec4 lightColour;
uniform float ambient;
uniform vec4 baseColour;
uniform float cells;
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 surfacePoint;
out vec4 fragColour;

void main() {
  vec3 n = normalize(worldNormal);
  vec3 toEye = normalize(cameraPosition - worldPosition);
  vec3 colour = baseColour.rgb;
  if (cells > 0.0) {
    // Four cells along, one across, with bright seams and a frame.
    vec2 cell = fract(surfacePoint * vec2(4.0, 1.0));
    float seam = step(0.92, max(cell.x, 1.0 - cell.x) + 0.0) + step(0.9, max(abs(surfacePoint.y * 2.0 - 1.0), 0.0));
    colour = mix(colour, vec3(0.75, 0.8, 0.9), clamp(seam, 0.0, 1.0) * 0.8);
  }
  float lit = max(dot(n, lightDirection), 0.0);
  vec3 halfway = normalize(lightDirection + toEye);
  float glint = pow(max(dot(n, halfway), 0.0), 24.0) * 0.6;
  // Space is dark, but a little light comes back from the planet below.
  vec3 shade = colour * (0.22 + ambient + 0.95 * lit) * lightColour.rgb + glint * lightColour.rgb;
  fragColour = vec4(shade, 1.0);
}
#endif
