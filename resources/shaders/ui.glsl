// The canvas: rounded panels with a gradient and an edge, soft shadows, rings, and textured quads.
// Everything arrives in pixels with premultiplied colours. A batch is drawn by the variant that holds the
// kinds in it and no other (WITH_PANEL, WITH_TEXTURE, WITH_RING, WITH_SHADOW), so that a pixel of a glyph
// does not pay for a panel's corners nor a panel's for a ring.
#ifdef VERTEX
uniform vec2 uScreen;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec4 aColorA;
layout(location = 4) in vec4 aColorB;
layout(location = 5) in vec4 aEdge;
layout(location = 6) in vec4 aExtra;
out vec2 vLocal;
out vec4 vShape;
out vec4 vColorA;
out vec4 vColorB;
out vec4 vEdge;
out vec4 vExtra;
void main() {
  vLocal = aLocal;
  vShape = aShape;
  vColorA = aColorA;
  vColorB = aColorB;
  vEdge = aEdge;
  vExtra = aExtra;
  gl_Position = vec4(aPosition / uScreen * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D uTexture;
in vec2 vLocal;
in vec4 vShape;
in vec4 vColorA;
in vec4 vColorB;
in vec4 vEdge;
in vec4 vExtra;
out vec4 fragColor;

const float kPanel = 0.0;
const float kTexture = 1.0;
const float kRing = 2.0;
const float kShadow = 3.0;

float RoundBox(vec2 p, vec2 extent, float radius) {
  vec2 q = abs(p) - extent + radius;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

void main() {
  float kind = vExtra.x;
#ifdef WITH_TEXTURE
  if (kind == kTexture) {
    fragColor = texture(uTexture, vExtra.zw) * vColorA;
    return;
  }
#endif
  vec2 extent = vShape.xy;
#ifdef WITH_SHADOW
  if (kind == kShadow) {
    float d = RoundBox(vLocal, extent, vShape.z);
    fragColor = vColorA * (1.0 - smoothstep(-vShape.w, vShape.w, d));
    return;
  }
#endif
#ifdef WITH_RING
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
#endif
#ifdef WITH_PANEL
  float d = RoundBox(vLocal, extent, vShape.z);
  float coverage = clamp(0.5 - d, 0.0, 1.0);
  float t = clamp(vLocal.y / (2.0 * extent.y) + 0.5, 0.0, 1.0);
  vec4 fill = mix(vColorA, vColorB, t);
  float inside = clamp(0.5 - (d + vShape.w), 0.0, 1.0);
  vec4 color = vShape.w > 0.0 ? mix(vEdge, fill, inside) : fill;
  fragColor = color * coverage;
#else
  fragColor = vec4(0.0);
#endif
}
#endif
