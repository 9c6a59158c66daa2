// The canvas: rounded panels with a gradient and an edge, soft shadows, rings, and textured quads.
// Everything arrives in pixels with premultiplied colours. A draw is made by one of three variants: the
// plain inside of panels and shadows (WITH_FILL), the rims of panels and shadows and the rings, and an inside
// where it saves a draw (WITH_PANEL, WITH_SHADOW, WITH_RING), or pictures and glyphs (WITH_TEXTURE), so that no pixel pays for the code of
// another kind: the software driver runs every branch of a shader for every pixel. What is the same for
// the whole quad is flat, and costs no interpolation.
// Each variant passes on only what it reads, as the driver sets up every output for every triangle.
// Small square panels and shadows may come as points (AS_POINTS), their centre and half side in
// local points, each pixel's local point then found from where it lies in the point. The picture a canvas
// keeps between frames is laid over the frame pixel for pixel (AS_KEPT).
#if defined(AS_KEPT)
#define USES_UV
#elif defined(WITH_FILL)
#define USES_LOCAL
#define USES_GRADIENT
#elif defined(WITH_TEXTURE)
#define USES_UV
#else
#define USES_LOCAL
#define USES_GRADIENT
#define USES_SHAPE
#endif

#ifdef VERTEX
uniform vec2 uScreen;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec4 aColorA;
layout(location = 4) in vec4 aColorB;
layout(location = 5) in vec4 aEdge;
layout(location = 6) in vec4 aExtra;
#ifndef AS_KEPT
flat out vec4 vColorA;
#endif
#ifdef AS_POINTS
flat out vec2 vHalf;
#elif defined(USES_LOCAL)
out vec2 vLocal;
#endif
#ifdef USES_GRADIENT
flat out vec4 vShape;
flat out vec4 vColorB;
#endif
#ifdef USES_SHAPE
flat out vec4 vEdge;
flat out vec4 vExtra;
#endif
#ifdef USES_UV
out vec2 vUv;
#endif
void main() {
#ifndef AS_KEPT
  vColorA = aColorA;
#endif
#ifdef AS_POINTS
  vHalf = aLocal;
  gl_PointSize = 2.0 * aLocal.x;
#elif defined(USES_LOCAL)
  vLocal = aLocal;
#endif
#ifdef USES_GRADIENT
  vShape = aShape;
  vColorB = aColorB;
#endif
#ifdef USES_SHAPE
  vEdge = aEdge;
  vExtra = aExtra;
#endif
#if defined(AS_KEPT)
  // The picture is kept as the frame is, from its bottom row up.
  vUv = vec2(aPosition.x / uScreen.x, 1.0 - aPosition.y / uScreen.y);
#elif defined(USES_UV)
  vUv = aExtra.zw;
#endif
  // On the far plane, so that below the 3D view a quad is hidden where an opaque mesh was drawn first.
  gl_Position = vec4(aPosition / uScreen * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D uTexture;
#ifndef AS_KEPT
flat in vec4 vColorA;
#endif
#ifdef AS_POINTS
flat in vec2 vHalf;
#elif defined(USES_LOCAL)
in vec2 vLocal;
#endif
#ifdef USES_GRADIENT
flat in vec4 vShape;
flat in vec4 vColorB;
#endif
#ifdef USES_SHAPE
flat in vec4 vEdge;
flat in vec4 vExtra;
#endif
#ifdef USES_UV
in vec2 vUv;
#endif
out vec4 fragColor;

const float kRing = 2.0;
const float kShadow = 3.0;
const float kFill = 4.0;

#ifdef USES_SHAPE
float RoundBox(vec2 p, vec2 extent, float radius) {
  vec2 q = abs(p) - extent + radius;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
#endif

void main() {
#ifdef AS_POINTS
  // The point's texture coordinate runs from its top left, as the canvas's points do.
  vec2 vLocal = (gl_PointCoord * 2.0 - 1.0) * vHalf;
#endif
#if defined(AS_KEPT)
  fragColor = texture(uTexture, vUv);
#elif defined(WITH_FILL)
  float t = clamp(vLocal.y / (2.0 * vShape.y) + 0.5, 0.0, 1.0);
  fragColor = mix(vColorA, vColorB, t);
#elif defined(WITH_TEXTURE)
  fragColor = texture(uTexture, vUv) * vColorA;
#else
  float kind = vExtra.x;
  vec2 extent = vShape.xy;
  float t = clamp(vLocal.y / (2.0 * extent.y) + 0.5, 0.0, 1.0);
  vec4 fill = mix(vColorA, vColorB, t);
  if (kind == kFill) {
    fragColor = fill;
    return;
  }
  if (kind == kShadow) {
    float d = RoundBox(vLocal, extent, vShape.z);
    fragColor = vColorA * (1.0 - smoothstep(-vShape.w, vShape.w, d));
    return;
  }
  if (kind == kRing) {
    float outer = extent.x;
    float thickness = vShape.w;
    float r = length(vLocal);
    float band = abs(r - (outer - thickness * 0.5)) - thickness * 0.5;
    float coverage = clamp(0.5 - band, 0.0, 1.0);
    // Clockwise from the top, turned on by the start.
    float angle = atan(vLocal.x, -vLocal.y) / 6.2831853 + 0.5;
    angle = fract(angle + 0.5 - vExtra.z);
    float filled = step(angle, vExtra.y);
    fragColor = mix(vColorB, vColorA, filled) * coverage;
    return;
  }
  float d = RoundBox(vLocal, extent, vShape.z);
  float coverage = clamp(0.5 - d, 0.0, 1.0);
  float inside = clamp(0.5 - (d + vShape.w), 0.0, 1.0);
  vec4 color = vShape.w > 0.0 ? mix(vEdge, fill, inside) : fill;
  fragColor = color * coverage;
#endif
}
#endif
