// The planet's shield: a bubble of light, bright at its rim and nearly clear where it is seen face on, with
// slow bands of light drifting over it. Drawn premultiplied over the planet and its halo.

uniform mat4 viewProjection;
uniform mat4 model;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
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

#ifdef FRAGMENT
uniform vec3 cameraPosition;
uniform vec3 lightDirection;
uniform float time;
uniform vec4 shieldColour;
in vec3 worldPosition;
in vec3 worldNormal;
in vec3 localPosition;
out vec4 fragColour;

void main() {
  vec3 n = normalize(worldNormal);
  vec3 toEye = normalize(cameraPosition - worldPosition);
  // The far side is seen through the near one; both glow at the rim.
  float facing = abs(dot(n, toEye));
  float rim = pow(1.0 - facing, 3.0);
  float bands = 0.5 + 0.5 * sin(localPosition.y * 18.0 - time * 1.6 + sin(localPosition.x * 5.0 + time * 0.7) * 1.5);
  float towardSun = 0.75 + 0.25 * dot(n, lightDirection);
  float alpha = clamp((0.05 + 0.85 * rim + 0.06 * bands * (1.0 - rim)) * towardSun, 0.0, 0.95);
  vec3 colour = mix(shieldColour.rgb, vec3(0.92, 0.98, 1.0), rim * rim * 0.6);
  fragColour = vec4(colour * alpha, alpha);
}
#endif
