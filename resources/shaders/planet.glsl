// The living planet: the day map lit by the sun, city lights on the night side, and the four layers.
// Earth_Clearness and Water_Clearness run from 0 to 2, Air_Clearness from 0 to 1; Cloud_Color tints the clouds.
// Land is 2 when lush and water 0 when clean, as the layers they show. The code of a player event is compiled
// only while its effect is not 0 (HAS_EventN_Effect), so that a planet with no event running does not pay for
// nine of them on every pixel. It may be drawn as a traced sphere (TRACED_SPHERE): see traced-sphere.glsl.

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
out vec2 mapPoint;

void main() {
  vec4 world = model * vec4(position, 1.0);
  worldPosition = world.xyz;
  worldNormal = mat3(model) * normal;
  mapPoint = uv;
  gl_Position = viewProjection * world;
}
#endif
#endif

#ifdef FRAGMENT
uniform sampler2D dayMap;
// The tiling of the day map, the main picture.
uniform vec2 mainTextureScale;
uniform sampler2D nightMap;
uniform sampler2D noiseMap;
uniform vec3 cameraPosition;
uniform vec3 lightDirection;
uniform vec4 lightColour;
uniform float ambient;
uniform float time;
uniform float Earth_Clearness;
uniform float Water_Clearness;
uniform float Air_Clearness;
uniform vec4 Cloud_Color;
uniform float cloudDrift;
// The player events that run, each from 0 (not shown) to 1, drawn in the colour of its laser.
uniform float Event1_Effect;
uniform float Event2_Effect;
uniform float Event3_Effect;
uniform float Event4_Effect;
uniform float Event5_Effect;
uniform float Event6_Effect;
uniform float Event7_Effect;
uniform float Event8_Effect;
uniform float Event9_Effect;
#ifdef TRACED_SPHERE
// The map is read with the steps of its point from pixel to pixel on the pixel's facet.
#define SAMPLE(map, point, scale) textureGrad(map, point, mapDx * (scale), mapDy * (scale))
#else
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 mapPoint;
#define SAMPLE(map, point, scale) texture(map, point)
#endif
out vec4 fragColour;

const vec3 kDust = vec3(0.70, 0.52, 0.36);
const vec3 kDeepWater = vec3(0.015, 0.10, 0.30);
const vec3 kOliveWater = vec3(0.25, 0.27, 0.11);
const vec3 kHaze = vec3(1.0, 0.52, 0.18);
const vec3 kClearAir = vec3(0.32, 0.62, 1.0);
// The lasers' colours of the nine player events.
const vec3 kForest = vec3(0.24, 0.86, 0.52);
const vec3 kOcean = vec3(0.25, 0.82, 1.0);
const vec3 kSolar = vec3(1.0, 0.82, 0.25);
const vec3 kPollen = vec3(1.0, 0.65, 0.19);
const vec3 kRain = vec3(0.35, 0.55, 1.0);
const vec3 kMeadow = vec3(0.71, 0.48, 1.0);
const vec3 kAurora = vec3(1.0, 0.42, 0.84);
const vec3 kWind = vec3(0.37, 0.95, 0.78);
const vec3 kIce = vec3(0.81, 0.91, 1.0);

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

#ifdef TRACED_SPHERE
#include "traced-sphere.glsl"
#endif

void main() {
#ifdef TRACED_SPHERE
  SphereHit hit = TraceSphere(model, cameraPosition, discPoint, false);
  vec3 worldPosition = (model * vec4(hit.local, 1.0)).xyz;
  vec3 worldNormal = mat3(model) * hit.local;
  vec2 mapPoint = MapOnFacet(hit, model, discPoint - cameraPosition);
  // The map point's steps to the next pixels are taken on the same facet, as the mesh's triangle gives them
  // for its pixels, even where the next pixel is past the outline or across the date line.
  vec2 mapDx = MapOnFacet(hit, model, discPoint + dFdx(discPoint) - cameraPosition) - mapPoint;
  vec2 mapDy = MapOnFacet(hit, model, discPoint + dFdy(discPoint) - cameraPosition) - mapPoint;
  // Left out as a traced pixel is (TracedPixel), after the steps that all the pixels of a block take.
  float depth = DepthOf(viewProjection, worldPosition);
  if (hit.missed || depth >= 1.0) discard;
  gl_FragDepth = depth;
#endif
  vec3 n = normalize(worldNormal);
  vec3 toEye = normalize(cameraPosition - worldPosition);
  float facing = max(dot(n, toEye), 0.0);
  float sun = dot(n, lightDirection);
  float lit = max(sun, 0.0);

  vec3 day = SAMPLE(dayMap, mapPoint * mainTextureScale, mainTextureScale).rgb;
  vec4 noise = SAMPLE(noiseMap, mapPoint, 1.0);
  float sea = smoothstep(0.015, 0.07, day.b - max(day.r, day.g));
  float ice = smoothstep(0.55, 0.8, min(day.r, min(day.g, day.b)));

  // Ground: the land recovers in patches, where the noise mask lies below the health of the layer.
  float health = clamp(Earth_Clearness * 0.5, 0.0, 1.0);
  float mask = noise.r * 0.8 + noise.a * 0.2;
  float lush = smoothstep(mask - 0.12, mask + 0.12, health * 1.24 - 0.12);
  float l = Luma(day);
  vec3 green = mix(day, vec3(0.16, 0.38, 0.10) * (0.6 + 1.4 * l), 0.45 * smoothstep(-0.02, 0.06, day.g - day.r));
  vec3 dust = kDust * (0.55 + 0.9 * l) * (0.85 + 0.3 * noise.a);
  vec3 land = mix(mix(dust, green * 1.1, lush), day, ice);

  // Water: deep blue with the map's depths, turning olive as it fouls.
  float foul = clamp(Water_Clearness * 0.5, 0.0, 1.0);
  float murk = smoothstep(mask - 0.15, mask + 0.15, foul * 1.3 - 0.15);
  vec3 water = mix(kDeepWater + day * 0.35, kOliveWater * (0.8 + 0.4 * noise.a), murk);

  // Forest planting: new woods spread through the patches still bare; ocean cleanup: the seas turn clear blue.
#ifdef HAS_Event1_Effect
  float bare = 1.0 - lush;
  land = mix(land, kForest * (0.35 + 0.8 * l), Event1_Effect * 0.85 * bare * (1.0 - ice) * smoothstep(0.15, 0.55, noise.g));
#endif
#ifdef HAS_Event2_Effect
  water = mix(water, vec3(0.03, 0.30, 0.55) + day * 0.3, Event2_Effect * 0.7);
#endif

  vec3 surface = mix(land, water, sea);

  // Clouds: two drifting fields of baked noise, tinted by the cloud colour.
  vec2 drift = vec2(time * cloudDrift, 0.0);
  float fieldA = SAMPLE(noiseMap, mapPoint + drift, 1.0).g;
  float fieldB = SAMPLE(noiseMap, mapPoint * vec2(1.0, 1.0) - drift * 0.6 + vec2(0.37, 0.0), 1.0).b;
  float cloud = smoothstep(0.50, 0.78, fieldA * 0.7 + fieldB * 0.3);
  vec3 cloudColour = Cloud_Color.rgb;
#ifdef HAS_Event5_Effect
  // Rain for the dry lands: fronts of blue-grey rain cloud roll over the land.
  float front = smoothstep(0.38, 0.62, fieldA) * (1.0 - sea * 0.6);
  cloud = max(cloud, Event5_Effect * front * 0.75);
  cloudColour = mix(cloudColour, mix(kRain, vec3(0.62, 0.68, 0.80), 0.6), Event5_Effect * front * 0.7);
#endif

  vec3 light = lightColour.rgb * lit + ambient;
  vec3 colour = surface * light;
  // The glint of the sun on clean water.
  vec3 halfway = normalize(lightDirection + toEye);
  float glint = pow(max(dot(n, halfway), 0.0), 60.0) * sea * (1.0 - murk * 0.85) * (1.0 - cloud);
  colour += lightColour.rgb * glint * 0.55 * step(0.0, sun);
  colour = mix(colour, cloudColour * (lit * 1.05 + ambient), cloud * 0.92);

  // City lights where it is dark, dimmed by clouds.
  float night = 1.0 - smoothstep(-0.12, 0.12, sun);
  vec3 city = SAMPLE(nightMap, mapPoint, 1.0).rgb;
  colour += city * vec3(1.0, 0.8, 0.5) * night * (1.0 - cloud * 0.8) * 1.3;

  float latitude = abs(mapPoint.y - 0.5) * 2.0;
#ifdef HAS_Event9_Effect
  // Return of the ice: the polar caps grow back toward the middle latitudes.
  float caps = smoothstep(0.52, 0.64, latitude + (noise.r - 0.5) * 0.16);
  colour = mix(colour, kIce * (lit * 1.1 + ambient + 0.1), caps * Event9_Effect * 0.9);
#endif

  // Air: a veil over the lit side and the rim, from orange haze to clear blue.
  float clear = clamp(Air_Clearness, 0.0, 1.0);
  vec3 airColour = mix(kHaze, kClearAir, clear);
  float rim = pow(1.0 - facing, 2.6);
  float daylight = smoothstep(-0.25, 0.4, sun);
  colour = mix(colour, airColour * (0.25 + lit * 0.75), (1.0 - clear) * 0.55 * (0.4 + 0.6 * daylight));
  colour += airColour * rim * (0.25 + 0.95 * daylight);
#ifdef HAS_Event8_Effect
  // Fresh winds: clean air streams along the rim.
  float stream = 0.8 + 0.2 * sin(mapPoint.y * 30.0 + mapPoint.x * 12.0 - time * 1.6);
  colour += kWind * rim * stream * Event8_Effect * 0.55;
#endif
  // The events that glow, over the air so that a hazy sky does not hide them.
#ifdef HAS_Event2_Effect
  // Ocean cleanup: the clean seas shimmer softly in the laser's cyan.
  float shimmer = 0.6 + 0.4 * sin(time * 1.5 + noise.a * 12.0);
  colour += kOcean * sea * (1.0 - cloud) * shimmer * Event2_Effect * 0.12 * (0.3 + lit);
#endif
  float dry = (1.0 - sea) * (1.0 - cloud * 0.7) * (1.0 - ice);
#ifdef HAS_Event3_Effect
  // Clean energy: solar farms catch the sun in golden points on the lit land.
  float farms = smoothstep(0.70, 0.76, noise.b) * smoothstep(0.45, 0.6, noise.a);
  colour += kSolar * farms * dry * Event3_Effect * (0.25 + 1.1 * lit) * (0.8 + 0.2 * sin(time * 4.0 + noise.r * 30.0));
#endif
  // Pollinators and meadows: fields blossom in amber and in violet specks, glowing a little at night.
  float twinkle = 0.75 + 0.25 * sin(time * 3.0 + noise.g * 30.0);
#ifdef HAS_Event4_Effect
  float amber = smoothstep(0.66, 0.72, noise.r) * smoothstep(0.35, 0.55, noise.b);
  colour += kPollen * amber * dry * twinkle * Event4_Effect * (0.35 + 0.9 * lit);
#endif
#ifdef HAS_Event6_Effect
  float violet = smoothstep(0.66, 0.72, noise.a) * smoothstep(0.35, 0.55, noise.g);
  colour += kMeadow * violet * dry * twinkle * Event6_Effect * (0.35 + 0.9 * lit);
#endif
#ifdef HAS_Event7_Effect
  // Ozone repair: aurora curtains wave over both poles, bright on the night side.
  float polar = smoothstep(0.42, 0.6, latitude) * (1.0 - smoothstep(0.88, 1.0, latitude));
  float curtain = 0.5 + 0.5 * sin(mapPoint.x * 40.0 + time * 0.9 + noise.g * 8.0);
  colour += mix(kAurora, vec3(0.35, 1.0, 0.6), curtain) * polar * curtain * Event7_Effect * (0.3 + 0.9 * night);
#endif
  fragColour = vec4(colour, 1.0);
}
#endif
