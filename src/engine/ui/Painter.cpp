#include "engine/ui/Painter.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Changes.h"

namespace engine {
namespace {

// Must match the shader.
constexpr float kPanel = 0;
constexpr float kTexture = 1;
constexpr float kRing = 2;
constexpr float kShadow = 3;
constexpr float kFill = 4;

/// The quads that one variant of the shader draws; a draw holds quads of one group. Dots are small square
/// panels and shadows sent as points: the driver sets up one vertex and one primitive for each rather than
/// four and two, and the sky is hundreds of stars. Solid fills are the insides whose gradient is opaque
/// throughout: drawn without blending, they cover what lies below as they would blended, and the driver
/// need not read it.
enum class Group { Fill, Solid, Shape, Picture, Dots, Kept };

/// The shader's switches for each group: the inside of a panel or shadow, where a pixel is only its
/// gradient; the rims of panels and shadows, and rings; and what samples a picture.
std::vector<std::string> SwitchesOf(Group group) {
  switch (group) {
    case Group::Fill:
    case Group::Solid: return {"WITH_FILL"};
    case Group::Shape: return {"WITH_PANEL", "WITH_SHADOW", "WITH_RING"};
    case Group::Picture: return {"WITH_TEXTURE"};
    case Group::Dots: return {"WITH_PANEL", "WITH_SHADOW", "AS_POINTS"};
    case Group::Kept: return {"AS_KEPT"};
  }
  return {};
}

Group GroupOf(float kind) {
  if (kind == kFill) return Group::Fill;
  if (kind == kTexture) return Group::Picture;
  return Group::Shape;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

float Area(const Rect& area) { return area.Size().x * area.Size().y; }

/// A fill with fewer pixels than this joins a draw of the rims rather than start a draw of its own.
constexpr float kSmallFill = 160 * 160;

/// The side in pixels of the largest quad sent as a point. The driver finds a point's pixels a hair off
/// where a quad's would be, by more the larger the point (a ring of 34 pixels differed in 3 levels of a
/// channel on its edges): a star's shadow is some 20 pixels across.
constexpr float kLargestDot = 24;

/// Whether a panel or shadow can go as a point: square, small, and its local points pixels from its centre.
bool IsDot(const Rect& pixels, const Rect& local, float largest) {
  const Vec2 size = pixels.Size();
  const Vec2 half = size * 0.5f;
  constexpr float kSlack = 1e-3f;
  return size.x <= largest && std::abs(size.x - size.y) < kSlack &&
         glm::all(glm::lessThan(glm::abs(local.max - half), Vec2(kSlack))) &&
         glm::all(glm::lessThan(glm::abs(local.min + half), Vec2(kSlack)));
}

/// A panel's inside is drawn as a plain fill where it has at least this many pixels: a smaller one is not
/// worth the draws its own variant may add.
constexpr float kLeastFill = 96 * 48;

/// The side in pixels of the cells in which a kept picture is laid over the frame, where it holds anything.
constexpr float kCell = 32;

/// The most areas in which a frame is drawn straight over its kept picture: each is a pass over the
/// gathered quads.
constexpr int kMostAreas = 4;

/// Past this share of the frame changed from the kept picture, the frame is drawn straight.
constexpr float kMostChanged = 0.5f;

/// A canvas of fewer quads than this keeps no picture.
constexpr size_t kLeastKept = 64;

/// Pictures kept for canvases to come.
constexpr size_t kSparePictures = 2;

/// A backdrop is kept only where its opaque insides cover at least this share of the frame: it is shaded
/// under the opaque meshes too.
constexpr float kLeastBackdrop = 0.5f;

/// The kept picture of a canvas that has not been drawn for this many frames is let go.
constexpr uint64_t kKeptFrames = 60;

uint64_t Mix(uint64_t hash, uint64_t word) {
  hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
  return hash ^ (hash >> 29);
}

/// Whole pixels, from the frame's top left, that a quad covering an area may touch.
Rect WholePixels(const Rect& area) { return {glm::floor(area.min) - Vec2(1), glm::ceil(area.max) + Vec2(1)}; }

float AreaOf(const std::vector<Rect>& areas) {
  float sum = 0;
  for (const Rect& area : areas) sum += Area(area);
  return sum;
}

Color Premultiplied(Color color, float alpha) {
  const float a = color.a * alpha;
  return {Vec3(color) * a, a};
}

}  // namespace

struct Painter::Loaded {
  std::unique_ptr<Texture> texture;
  Vec2 size{1};
};

struct Painter::Vertex {
  Vec2 position;
  Vec2 local;
  Vec4 shape;
  Color colorA;
  Color colorB;
  Color edge;
  Vec4 extra;
};

/// A quad or dot as gathered.
struct Painter::Item {
  Group group = Group::Shape;
  const Texture* texture = nullptr;
  /// Its area in pixels.
  Rect pixels;
  /// In the frame's list of clips; -1 for none.
  int clip = -1;
  uint32_t first = 0;
  uint32_t count = 0;
  DrawnPiece piece;
};

/// A picture to draw into and to lay over the frame.
struct Painter::Target {
  explicit Target(Vec2 size)
      : texture(static_cast<int>(size.x), static_cast<int>(size.y), TextureOptions{.isNearest = true}),
        size(size) {
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  ~Target() { glDeleteFramebuffers(1, &framebuffer); }

  Texture texture;
  Vec2 size;
  GLuint framebuffer = 0;
};

/// The quads the lowest canvas began its last frames with, while they stood still.
struct Painter::Backdrop {
  /// Their hashes, and the quads as gathered, with the corners and clips of the frame they came from.
  std::vector<uint64_t> hashes;
  std::vector<Item> items;
  std::vector<Vertex> recorded;
  std::vector<Rect> clipAreas;
  /// The hashes of the quads of the last frame up to any drawn apart, in a frame of that size.
  std::vector<uint64_t> last;
  Vec2 frameSize{0};
  /// The last frame in which the canvas was the lowest view, and the frame the backdrop was drawn in.
  uint64_t lastFrame = 0;
  uint64_t drawnInFrame = 0;
};

/// The picture a canvas keeps between frames, and the list of what it holds.
struct Painter::Kept {
  std::unique_ptr<Target> picture;
  /// What the picture holds, when it holds anything.
  std::vector<DrawnPiece> held;
  bool holds = false;
  /// The last frame as gathered, in a frame of that size, and the areas of the picture to bring up to it.
  std::vector<Item> items;
  std::vector<Vertex> recorded;
  std::vector<Rect> clipAreas;
  std::vector<DrawnPiece> pieces;
  Vec2 frameSize{0};
  std::vector<Rect> stale;
  uint64_t lastFrame = 0;
  Backdrop backdrop;
};

/// Quads of one group and picture, drawn in the order they came. The rectangles they cover, in pixels,
/// tell whether a later quad may join them past the draws that followed.
struct Painter::Draw {
  Group group = Group::Shape;
  const Texture* texture = nullptr;
  std::vector<Vertex> vertices;
  /// Runs of quads that lie side by side, as a line of glyphs, are kept as one rectangle.
  std::vector<Rect> covered;
  Rect bounds;

  bool Overlaps(const Rect& area) const {
    if (!Overlap(bounds, area)) return false;
    return std::ranges::any_of(covered, [&](const Rect& one) { return Overlap(one, area); });
  }

  void Cover(const Rect& area) {
    if (covered.empty()) {
      covered.push_back(area);
      bounds = area;
      return;
    }
    bounds = Union(bounds, area);
    const Rect joined = Union(covered.back(), area);
    if (Area(joined) <= (Area(covered.back()) + Area(area)) * 1.25f) {
      covered.back() = joined;
    } else {
      covered.push_back(area);
    }
  }
};

/// Lives as long as the GL context.
struct Painter::Batch {
  Batch() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &buffer);
    glGenBuffers(1, &corners);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto attribute = [](GLuint index, int size, size_t offset) {
      glEnableVertexAttribArray(index);
      glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                            reinterpret_cast<const void*>(offset));  // NOLINT: GL takes offsets as pointers.
    };
    attribute(0, 2, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, local));
    attribute(2, 4, offsetof(Vertex, shape));
    attribute(3, 4, offsetof(Vertex, colorA));
    attribute(4, 4, offsetof(Vertex, colorB));
    attribute(5, 4, offsetof(Vertex, edge));
    attribute(6, 4, offsetof(Vertex, extra));
    glBindVertexArray(0);
    float sizes[2] = {1, 1};
    glGetFloatv(GL_ALIASED_POINT_SIZE_RANGE, sizes);
    largestDot = std::min(kLargestDot, sizes[1]);
  }
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
  ~Batch() {
    glDeleteBuffers(1, &corners);
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
  }

  /// The variant of the shader that draws a group, made on first use.
  Shader& ShaderFor(Group group) {
    std::unique_ptr<Shader>& slot = shaders[group == Group::Solid ? Group::Fill : group];
    if (!slot) slot = std::make_unique<Shader>("ui", SwitchesOf(group));
    return *slot;
  }

  /// Where a quad goes: the latest draw of its group and picture that comes after every draw holding a quad
  /// it overlaps (for a fill, else such a draw of the rims), or a new one. Quads that do not overlap may be
  /// drawn in any order, so the frame looks as if each were drawn in turn.
  Draw& DrawFor(Group group, const Texture* texture, const Rect& area) {
    size_t first = 0;
    for (size_t i = used; i-- > 0;) {
      if (draws[i].Overlaps(area)) {
        first = i;
        break;
      }
    }
    for (size_t i = used; i-- > first;) {
      if (draws[i].group == group && draws[i].texture == texture) return draws[i];
    }
    // The rims' variant draws a small fill too, at the cost of a few sums: better than a draw of its own.
    if ((group == Group::Fill || group == Group::Solid) && Area(area) < kSmallFill) {
      for (size_t i = used; i-- > first;) {
        if (draws[i].group == Group::Shape) return draws[i];
      }
    }
    if (used == draws.size()) draws.emplace_back();
    Draw& draw = draws[used++];
    draw.group = group;
    draw.texture = texture;
    draw.vertices.clear();
    draw.covered.clear();
    return draw;
  }

  /// The two triangles of each quad, from its four corners, for at least `quads` quads; bound to the
  /// vertex array.
  void CornersFor(size_t quads) {
    if (quads <= cornered) return;
    cornered = std::max(quads, 2 * cornered);
    std::vector<uint32_t> indices;
    indices.reserve(6 * cornered);
    for (uint32_t quad = 0; quad < cornered; ++quad) {
      for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(4 * quad + corner);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, corners);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
  }

  std::map<Group, std::unique_ptr<Shader>> shaders;
  float largestDot = 0;
  GLuint vertexArray = 0;
  GLuint buffer = 0;
  GLuint corners = 0;
  size_t cornered = 0;
  /// The draws gathered since the last flush are the first `used`; the rest keep their memory for later.
  std::vector<Draw> draws;
  size_t used = 0;
  std::vector<Vertex> vertices;
  /// The frame's quads as gathered, their corners, and the clips they are drawn in, in pixels.
  std::vector<Item> items;
  std::vector<Vertex> recorded;
  std::vector<Rect> clipAreas;
  std::map<uint64_t, Kept> kept;
  /// Pictures of canvases let go, for the next to keep one: a new canvas comes with every scene.
  std::vector<std::unique_ptr<Target>> spare;

  std::unique_ptr<Target> PictureOf(Vec2 size) {
    std::erase_if(spare, [&](const auto& one) { return one->size != size; });
    if (spare.empty()) return std::make_unique<Target>(size);
    std::unique_ptr<Target> picture = std::move(spare.back());
    spare.pop_back();
    return picture;
  }

  void LetGo(std::map<uint64_t, Kept>::iterator one) {
    if (one->second.picture && spare.size() < kSparePictures) spare.push_back(std::move(one->second.picture));
    kept.erase(one);
  }
  std::map<std::string, Loaded, std::less<>> pictures;
  std::unique_ptr<Texture> glyphs;
  /// Glyph textures of an atlas since cleared, with the frame they were let go in: what was gathered then
  /// may still be drawn from them in that frame and the next.
  std::vector<std::pair<std::unique_ptr<Texture>, uint64_t>> retiredGlyphs;
  // What of the atlas the texture holds.
  uint64_t glyphsGeneration = 0;
  uint64_t glyphsVersion = 0;
  int glyphsTop = 0;
};

uint64_t Painter::NewKey() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

namespace {

/// The keys of canvases that are gone, their pictures let go by the next painter: a canvas may end where
/// there is no GL context.
std::vector<uint64_t>& KeysLetGo() {
  static std::vector<uint64_t> keys;
  return keys;
}

}  // namespace

void Painter::LetGo(uint64_t keptAs) { KeysLetGo().push_back(keptAs); }

Painter::Painter(Graphics& graphics, uint64_t keptAs) : graphics(graphics), batch(graphics.Cache<Batch>()) {
  // Nothing of the frame is drawn before all is gathered: while it paints, the glyphs it added are sent
  // before a later text fills the atlas and clears them away.
  TheGlyphAtlas().beforeClear = [this] { SendNewGlyphs(); };
  const float scale = graphics.FrameViewport().PixelsPerUnit();
  mappings.push_back({Vec2(scale), -graphics.FrameViewport().Window().min * scale});
  batch.used = 0;
  batch.items.clear();
  batch.recorded.clear();
  batch.clipAreas.clear();
  // What was gathered in a frame is drawn again into a kept picture at the start of the next.
  std::erase_if(batch.retiredGlyphs,
                [&](const auto& retired) { return retired.second + 1 < graphics.frame; });
  for (const uint64_t gone : KeysLetGo()) {
    if (const auto found = batch.kept.find(gone); found != batch.kept.end()) batch.LetGo(found);
  }
  KeysLetGo().clear();
  for (auto one = batch.kept.begin(); one != batch.kept.end();) {
    const auto next = std::next(one);
    if (one->second.lastFrame + kKeptFrames < graphics.frame && one->first != keptAs) batch.LetGo(one);
    one = next;
  }
  if (keptAs != 0) {
    kept = &batch.kept[keptAs];
    kept->lastFrame = graphics.frame;
  }
  // Quads lie on the far plane: behind the 3D view's opaque meshes they are drawn only where none stands.
  if (graphics.isBehindScene) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  ApplyClip();
}

Painter::~Painter() {
  TheGlyphAtlas().beforeClear = nullptr;
  Finish();
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
}

Rect Painter::ToPixels(const Rect& area) const {
  const Mapping& map = mappings.back();
  return {area.min * map.factor + map.shift, area.max * map.factor + map.shift};
}

void Painter::PushScale(Vec2 pivotPoint, Vec2 factor) {
  const Mapping& outer = mappings.back();
  // Within: p -> pivot + (p - pivot) * factor; then the outer mapping.
  mappings.push_back(
      {outer.factor * factor, outer.factor * (pivotPoint - pivotPoint * factor) + outer.shift});
}

void Painter::PopScale() { mappings.pop_back(); }

void Painter::Emit(const Rect& pixels, Vec4 shape, Color a, Color b, Color edge, Vec4 extra,
                   const Rect& local) {
  if (!Overlap(pixels, visible)) return;
  Group group = GroupOf(extra.x);
  if (group == Group::Fill && a.a >= 1 && b.a >= 1) group = Group::Solid;
  if (group == Group::Shape && extra.x != kRing && IsDot(pixels, local, batch.largestDot)) {
    // One corner: the centre, with the half side in local points.
    const Vertex dot{pixels.Center(), local.max, shape, a, b, edge, extra};
    return Record({.group = Group::Dots, .pixels = pixels}, &dot, 1);
  }
  const Vec2 corners[4] = {
      pixels.min, {pixels.max.x, pixels.min.y}, pixels.max, {pixels.min.x, pixels.max.y}};
  const Vec2 locals[4] = {local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}};
  std::array<Vertex, 4> quad;
  for (int corner = 0; corner < 4; ++corner) {
    quad[corner] = {corners[corner], locals[corner], shape, a, b, edge, extra};
  }
  Record({.group = group, .pixels = pixels}, quad.data(), 4);
}

void Painter::Record(Item item, const Vertex* vertices, int count) {
  item.clip = clipIndices.empty() ? -1 : clipIndices.back();
  item.first = static_cast<uint32_t>(batch.recorded.size());
  item.count = static_cast<uint32_t>(count);
  batch.recorded.insert(batch.recorded.end(), vertices, vertices + count);
  // What decides its pixels: its variant, picture, clip and corners.
  uint64_t hash = Mix(static_cast<uint64_t>(item.group) + 1, item.texture ? item.texture->Serial() : 0);
  Rect touched = item.pixels;
  if (item.clip >= 0) {
    const Rect& clip = batch.clipAreas[static_cast<size_t>(item.clip)];
    touched = touched.Within(clip);
    hash = Mix(Mix(hash, std::bit_cast<uint64_t>(clip.min)), std::bit_cast<uint64_t>(clip.max));
  }
  static_assert(sizeof(Vertex) % sizeof(uint64_t) == 0);
  const size_t words = count * sizeof(Vertex) / sizeof(uint64_t);
  const auto* bytes = reinterpret_cast<const std::byte*>(vertices);  // NOLINT: hashing the corners' bytes.
  for (size_t word = 0; word < words; ++word) {
    uint64_t value = 0;
    std::memcpy(&value, bytes + word * sizeof(uint64_t), sizeof(uint64_t));
    hash = Mix(hash, value);
  }
  const Rect frame{Vec2(0), graphics.FrameViewport().pixels};
  item.piece = {hash, touched.IsEmpty() ? Rect{} : WholePixels(touched).Within(frame)};
  batch.items.push_back(item);
}

void Painter::EmitSplit(const Rect& pixels, float inset, Vec4 shape, Color a, Color b, Color edge,
                        Vec4 extra) {
  // Local points are pixels from the centre of the quad.
  const Vec2 centre = pixels.Center();
  const Rect local{pixels.min - centre, pixels.max - centre};
  const Vec2 inner = Vec2(shape.x, shape.y) - Vec2(inset);
  if (inner.x <= 0 || inner.y <= 0 || 4 * inner.x * inner.y < kLeastFill) {
    Emit(pixels, shape, a, b, edge, extra, local);
    return;
  }
  // The inside, where every pixel is the gradient alone, and the four strips round it.
  const Rect inside{centre - inner, centre + inner};
  const auto part = [&](const Rect& area, Vec4 kind) {
    Emit(area, shape, a, b, edge, kind, {area.min - centre, area.max - centre});
  };
  part({pixels.min, {pixels.max.x, inside.min.y}}, extra);
  part({{pixels.min.x, inside.min.y}, {inside.min.x, inside.max.y}}, extra);
  part(inside, {kFill, 0, 0, 0});
  part({{inside.max.x, inside.min.y}, {pixels.max.x, inside.max.y}}, extra);
  part({{pixels.min.x, inside.max.y}, pixels.max}, extra);
}

void Painter::Panel(const Rect& area, const PanelPaint& paint, float alpha) {
  if (area.IsEmpty() || alpha <= 0) return;
  const float scale = PixelsPerUnit();
  // One pixel of room outside the shape keeps its anti-aliased border.
  const Rect grown = area.Grown(1 / scale);
  const Vec2 half = ToPixels(area).Size() * 0.5f;
  const float radius = std::min(paint.radius * scale, std::min(half.x, half.y));
  const float edgeWidth = paint.edgeWidth * scale;
  // Inside the corners, the edge and the anti-aliased border, a pixel is the gradient alone.
  EmitSplit(ToPixels(grown), std::max(radius, std::max(edgeWidth, 0.f)) + 1, {half, radius, edgeWidth},
            Premultiplied(paint.top, alpha), Premultiplied(paint.bottom, alpha),
            Premultiplied(paint.edge, alpha), {kPanel, 0, 0, 0});
}

void Painter::Shadow(const Rect& area, float radius, float blur, Color color, float alpha) {
  if (area.IsEmpty() || alpha <= 0 || blur <= 0) return;
  const float scale = PixelsPerUnit();
  const Rect grown = area.Grown(blur);
  const Vec2 half = ToPixels(area).Size() * 0.5f;
  const float corner = std::min(radius * scale, std::min(half.x, half.y));
  const Color shade = Premultiplied(color, alpha);
  // Deeper than the corner and the blur inside it, the shadow is its colour alone.
  EmitSplit(ToPixels(grown), corner + blur * scale, {half, corner, blur * scale}, shade, shade, shade,
            {kShadow, 0, 0, 0});
}

void Painter::Ring(const Rect& area, float thickness, float fill, Color filled, Color track, float alpha,
                   float start) {
  if (area.IsEmpty() || alpha <= 0) return;
  const float scale = PixelsPerUnit();
  const float side = std::min(area.Size().x, area.Size().y);
  const Rect square = Rect::At(area.Center() - Vec2(side / 2), Vec2(side)).Grown(1 / scale);
  const float outer = side * 0.5f * scale;
  const Vec2 room(outer + 1);
  Emit(ToPixels(square), {outer, outer, 0, thickness * scale}, Premultiplied(filled, alpha),
       Premultiplied(track, alpha), {}, {kRing, Clamp01(fill), start - std::floor(start), 0}, {-room, room});
}

void Painter::Quad(const Texture& texture, const Rect& area, const Rect& uv, Color tint, float alpha) {
  if (area.IsEmpty() || alpha <= 0) return;
  const Rect pixels = ToPixels(area);
  if (!Overlap(pixels, visible)) return;
  const Vec2 corners[4] = {
      pixels.min, {pixels.max.x, pixels.min.y}, pixels.max, {pixels.min.x, pixels.max.y}};
  const Vec2 uvs[4] = {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}};
  const Color color = Premultiplied(tint, alpha);
  std::array<Vertex, 4> quad;
  for (int corner = 0; corner < 4; ++corner) {
    quad[corner] = {corners[corner], {}, {}, color, color, color, {kTexture, 0, uvs[corner]}};
  }
  Record({.group = Group::Picture, .texture = &texture, .pixels = pixels}, quad.data(), 4);
}

void Painter::Text(const TextLayout& layout, Vec2 topLeft, float alpha) {
  if (layout.glyphs.empty() || alpha <= 0) return;
  const GlyphAtlas& atlas = TheGlyphAtlas();
  if (!batch.glyphs || batch.glyphsGeneration != atlas.Generation()) {
    // The atlas was cleared: what is gathered is drawn from the texture it was placed on, and the atlas
    // goes whole to a new one.
    if (batch.glyphs) batch.retiredGlyphs.push_back({std::move(batch.glyphs), graphics.frame});
    batch.glyphs = std::make_unique<Texture>(atlas.Pixels().width, atlas.Pixels().height);
    batch.glyphs->Write(atlas.Pixels(), 0, 0);
    batch.glyphsGeneration = atlas.Generation();
    batch.glyphsVersion = atlas.Version();
    batch.glyphsTop = atlas.OpenShelfTop();
  }
  for (const GlyphQuad& glyph : layout.glyphs) {
    const Rect placed{glyph.area.min + topLeft, glyph.area.max + topLeft};
    const Color tint = glyph.isColourBitmap ? Color(1, 1, 1, glyph.color.a) : glyph.color;
    Quad(*batch.glyphs, placed, glyph.uv, tint, alpha);
  }
}

void Painter::PushClip(const Rect& area) {
  clips.push_back(clips.empty() ? area : area.Within(clips.back()));
  clipIndices.push_back(static_cast<int>(batch.clipAreas.size()));
  batch.clipAreas.push_back(ToPixels(clips.back()));
  ApplyClip();
}

void Painter::PopClip() {
  clips.pop_back();
  clipIndices.pop_back();
  ApplyClip();
}

void Painter::ApplyClip() {
  // A little larger than the scissor's whole pixels, so that only what cannot show is left out.
  visible = Rect{Vec2(0), graphics.FrameViewport().pixels}.Grown(2);
  if (clips.empty()) return;
  visible = batch.clipAreas[static_cast<size_t>(clipIndices.back())].Grown(2).Within(visible);
}

void Painter::Scissor(int clip, const Rect* within) {
  if (clip < 0 && !within) return glDisable(GL_SCISSOR_TEST);
  // The scissor's whole pixels, counted from the bottom of the frame.
  const float height = graphics.FrameViewport().pixels.y;
  int left = 0;
  int bottom = 0;
  int right = static_cast<int>(graphics.FrameViewport().pixels.x);
  int top = static_cast<int>(height);
  if (clip >= 0) {
    const Rect& pixels = batch.clipAreas[static_cast<size_t>(clip)];
    const Vec2 size = glm::max(pixels.Size(), Vec2(0));
    left = static_cast<int>(pixels.min.x);
    bottom = static_cast<int>(height - pixels.max.y);
    right = left + static_cast<int>(std::ceil(size.x));
    top = bottom + static_cast<int>(std::ceil(size.y));
  }
  if (within) {
    left = std::max(left, static_cast<int>(within->min.x));
    right = std::min(right, static_cast<int>(within->max.x));
    bottom = std::max(bottom, static_cast<int>(height - within->max.y));
    top = std::min(top, static_cast<int>(height - within->min.y));
  }
  glEnable(GL_SCISSOR_TEST);
  glScissor(left, bottom, std::max(right - left, 0), std::max(top - bottom, 0));
}

Painter::Loaded& Painter::Load(const std::string& resource, Vec2 pixelSize) {
  const bool isSvg = resource.ends_with(".svg");
  const Vec2 wanted = glm::max(glm::round(pixelSize), Vec2(1));
  const std::string key = isSvg ? fmt::format("{}@{}x{}", resource, wanted.x, wanted.y) : resource;
  Loaded& slot = batch.pictures[key];
  if (!slot.texture) {
    Bitmap bitmap = isSvg ? Bitmap::LoadSvg(resource, static_cast<int>(wanted.x), static_cast<int>(wanted.y))
                          : Bitmap::Load(resource);
    bitmap.Premultiply();
    slot.texture = std::make_unique<Texture>(bitmap, TextureOptions{.hasMipmaps = !isSvg});
    slot.size = Vec2(bitmap.width, bitmap.height);
  }
  return slot;
}

const Texture* Painter::Picture(const std::string& resource, Vec2 pixelSize) {
  return Load(resource, pixelSize).texture.get();
}

Vec2 Painter::PictureSize(const std::string& resource, Vec2 pixelSize) {
  return Load(resource, pixelSize).size;
}

void Painter::SendNewGlyphs() {
  const GlyphAtlas& atlas = TheGlyphAtlas();
  if (batch.glyphsVersion == atlas.Version() || batch.glyphsGeneration != atlas.Generation()) return;
  batch.glyphs->WriteRows(atlas.Pixels(), batch.glyphsTop, atlas.FilledRows());
  batch.glyphsVersion = atlas.Version();
  batch.glyphsTop = atlas.OpenShelfTop();
}

void Painter::Replay(const Rect* within) {
  int clip = -2;
  for (const Item& item : batch.items) {
    if (item.count == 0) {
      Flush();
      continue;
    }
    if (within && !Overlap(item.piece.pixels, *within)) continue;
    if (item.clip != clip) {
      Flush();
      clip = item.clip;
      Scissor(clip, within);
    }
    Draw& draw = batch.DrawFor(item.group, item.texture, item.pixels);
    const auto first = batch.recorded.begin() + item.first;
    draw.vertices.insert(draw.vertices.end(), first, first + item.count);
    draw.Cover(item.pixels);
  }
  Flush();
}

void Painter::DrawApart() {
  batch.items.push_back({});
  isDrawnStraight = true;
}

void Painter::Finish() {
  if (!kept) return Replay(nullptr);
  // Over its backdrop the lowest canvas draws a few small quads: cheaper shaded than laid from a picture,
  // which would cover most of the frame once more.
  const bool isOverBackdrop = graphics.isAtBottom && KeepBackdrop();
  const Vec2 size = graphics.FrameViewport().pixels;
  const float frameArea = size.x * size.y;
  std::vector<DrawnPiece> pieces;
  pieces.reserve(batch.items.size());
  for (const Item& item : batch.items) pieces.push_back(item.piece);
  // A canvas of a few quads is drawn straight: keeping it would cost more than it saves.
  const bool mayKeep = !isDrawnStraight && !isOverBackdrop && batch.items.size() >= kLeastKept;
  std::optional<std::vector<Rect>> changed;
  if (mayKeep && kept->holds && kept->picture->size == size)
    changed = ChangedAreas(kept->held, pieces, kMostAreas);
  std::vector<Rect> cover;
  if (changed) cover = CellsOf(*changed, kCell, size);
  kept->stale.clear();
  std::optional<std::vector<Rect>> sinceLast;
  if (mayKeep && kept->frameSize == size) sinceLast = ChangedAreas(kept->pieces, pieces, kMostAreas);
  if (changed && AreaOf(cover) <= kMostChanged * frameArea) {
    // The picture where it holds the frame, and the rest straight over it. When that stood still since the
    // last frame, the picture is brought up to it, all of it, before the next (what the picture holds is
    // then the last frame's list); while something in it moves in every frame, as a button that pulses, it
    // is drawn straight.
    Lay(*kept, cover);
    for (const Rect& area : cover) Replay(&area);
    const auto moved = [&](const Rect& area) {
      return std::ranges::any_of(*sinceLast, [&](const Rect& one) { return Overlap(one, area); });
    };
    if (sinceLast && std::ranges::none_of(cover, moved)) kept->stale = std::move(cover);
  } else {
    Replay(nullptr);
    // Drawn whole into the picture before the next frame when it changed little since the last.
    if (sinceLast && AreaOf(*sinceLast) <= kMostChanged * frameArea) kept->stale = {{Vec2(0), size}};
  }
  std::swap(kept->items, batch.items);
  std::swap(kept->recorded, batch.recorded);
  std::swap(kept->clipAreas, batch.clipAreas);
  kept->pieces = std::move(pieces);
  kept->frameSize = size;
}

bool Painter::KeepBackdrop() {
  Backdrop& backdrop = kept->backdrop;
  const Vec2 size = graphics.FrameViewport().pixels;
  std::vector<uint64_t> hashes;
  hashes.reserve(batch.items.size());
  for (const Item& item : batch.items) {
    if (item.count == 0) break;
    hashes.push_back(item.piece.hash);
  }
  // What began the last frame too, worth drawing first where its opaque insides cover most of the frame.
  size_t still = 0;
  if (backdrop.lastFrame + 1 == graphics.frame && backdrop.frameSize == size) {
    const size_t most = std::min(hashes.size(), backdrop.last.size());
    while (still < most && hashes[still] == backdrop.last[still]) ++still;
  }
  float opaque = 0;
  for (size_t i = 0; i < still; ++i) {
    if (batch.items[i].group == Group::Solid) opaque += Area(batch.items[i].piece.pixels);
  }
  const bool isWorth = opaque >= kLeastBackdrop * size.x * size.y;
  const auto start = hashes.begin() + static_cast<std::ptrdiff_t>(still);
  const bool isNew =
      isWorth && !std::equal(backdrop.hashes.begin(), backdrop.hashes.end(), hashes.begin(), start);
  std::vector<Item> items;
  if (isNew) items.assign(batch.items.begin(), batch.items.begin() + static_cast<std::ptrdiff_t>(still));
  // What the backdrop drew is left out where the frame begins with it, and covered with the colour of the
  // clear where the frame begins otherwise.
  if (backdrop.drawnInFrame == graphics.frame) {
    const auto drawn = static_cast<std::ptrdiff_t>(backdrop.hashes.size());
    if (backdrop.hashes.size() <= hashes.size() &&
        std::equal(backdrop.hashes.begin(), backdrop.hashes.end(), hashes.begin())) {
      batch.items.erase(batch.items.begin(), batch.items.begin() + drawn);
    } else {
      const Color black(0, 0, 0, 1);
      const Vec2 half = size * 0.5f;
      Emit({Vec2(0), size}, {half, 0, 0}, black, black, {}, {kFill, 0, 0, 0}, {-half, half});
      std::rotate(batch.items.begin(), batch.items.end() - 1, batch.items.end());
    }
  }
  if (!isWorth) {
    backdrop.hashes.clear();
    backdrop.items.clear();
    backdrop.recorded.clear();
    backdrop.clipAreas.clear();
  } else if (isNew) {
    backdrop.hashes.assign(hashes.begin(), start);
    backdrop.items = std::move(items);
    backdrop.recorded = batch.recorded;
    backdrop.clipAreas = batch.clipAreas;
  }
  backdrop.last = std::move(hashes);
  backdrop.lastFrame = graphics.frame;
  backdrop.frameSize = size;
  return backdrop.drawnInFrame == graphics.frame;
}

bool Painter::HoldsBackdrop(Graphics& graphics, uint64_t keptAs) {
  const Batch& batch = graphics.Cache<Batch>();
  const auto found = batch.kept.find(keptAs);
  if (found == batch.kept.end()) return false;
  const Backdrop& backdrop = found->second.backdrop;
  return backdrop.lastFrame + 1 == graphics.frame && !backdrop.hashes.empty() &&
         backdrop.frameSize == graphics.FrameViewport().pixels;
}

void Painter::DrawBackdrop(Graphics& graphics, uint64_t keptAs) {
  Painter painter(graphics);
  Backdrop& backdrop = painter.batch.kept.at(keptAs).backdrop;
  std::swap(backdrop.items, painter.batch.items);
  std::swap(backdrop.recorded, painter.batch.recorded);
  std::swap(backdrop.clipAreas, painter.batch.clipAreas);
  painter.Replay(nullptr);
  std::swap(backdrop.items, painter.batch.items);
  std::swap(backdrop.recorded, painter.batch.recorded);
  std::swap(backdrop.clipAreas, painter.batch.clipAreas);
  backdrop.drawnInFrame = graphics.frame;
  graphics.PassDone("backdrop");
}

void Painter::BringUpToDate(Graphics& graphics, uint64_t keptAs) {
  Painter painter(graphics);
  const auto found = painter.batch.kept.find(keptAs);
  if (found == painter.batch.kept.end() || found->second.stale.empty()) return;
  Kept& kept = found->second;
  // A frame of another size is drawn straight, and the picture made anew once it stands still.
  if (kept.frameSize != graphics.FrameViewport().pixels) return kept.stale.clear();
  if (!kept.picture || kept.picture->size != kept.frameSize)
    kept.picture = painter.batch.PictureOf(kept.frameSize);
  std::swap(kept.items, painter.batch.items);
  std::swap(kept.recorded, painter.batch.recorded);
  std::swap(kept.clipAreas, painter.batch.clipAreas);
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, kept.picture->framebuffer);
  glDisable(GL_DEPTH_TEST);
  glClearColor(0, 0, 0, 0);
  for (const Rect& area : kept.stale) {
    painter.Scissor(-1, &area);
    glClear(GL_COLOR_BUFFER_BIT);
    painter.Replay(&area);
  }
  glClearColor(0, 0, 0, 1);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  kept.held = kept.pieces;
  kept.holds = true;
  kept.stale.clear();
  painter.batch.items.clear();
}

void Painter::Lay(const Kept& picture, const std::vector<Rect>& apart) {
  // Over the frame where it holds anything but the cells drawn apart, behind the 3D view as the quads would
  // have been: each row of cells as runs of those that something was drawn in.
  const Vec2 size = picture.picture->size;
  const int columns = static_cast<int>(std::ceil(size.x / kCell));
  const int rows = static_cast<int>(std::ceil(size.y / kCell));
  std::vector<uint8_t> used(static_cast<size_t>(columns * rows), 0);
  const auto mark = [&](const Rect& area, uint8_t value) {
    const glm::ivec2 first = glm::ivec2(glm::floor(area.min / kCell));
    const glm::ivec2 last = glm::ivec2(glm::ceil(area.max / kCell)) - 1;
    for (int row = std::max(first.y, 0); row <= std::min(last.y, rows - 1); ++row) {
      for (int column = std::max(first.x, 0); column <= std::min(last.x, columns - 1); ++column) {
        used[static_cast<size_t>(row * columns + column)] = value;
      }
    }
  };
  for (const DrawnPiece& piece : picture.held) {
    if (!piece.pixels.IsEmpty()) mark(piece.pixels, 1);
  }
  for (const Rect& area : apart) mark(area, 0);
  Draw& draw = batch.DrawFor(Group::Kept, &picture.picture->texture, Rect{Vec2(0), size});
  const auto lay = [&](glm::ivec2 first, glm::ivec2 last) {
    const Rect area = Rect{Vec2(first) * kCell, Vec2(last) * kCell}.Within({Vec2(0), size});
    const Vec2 corners[4] = {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
    for (const Vec2 corner : corners) draw.vertices.push_back({.position = corner});
  };
  // A run goes on down while the rows below have the same run: the driver shades the blocks of pixels along
  // a quad's diagonal once for each of its two triangles, fewer on one tall quad than on many flat ones.
  struct Run {
    int start;
    int end;
    int top;
  };
  std::vector<Run> open;
  std::vector<Run> next;
  for (int row = 0; row <= rows; ++row) {
    next.clear();
    for (int column = 0; row < rows && column < columns;) {
      if (!used[static_cast<size_t>(row * columns + column)]) {
        ++column;
        continue;
      }
      const int start = column;
      while (column < columns && used[static_cast<size_t>(row * columns + column)]) ++column;
      next.push_back({start, column, row});
    }
    for (const Run& run : open) {
      const auto same = std::ranges::find_if(
          next, [&](const Run& below) { return below.start == run.start && below.end == run.end; });
      if (same != next.end()) {
        same->top = run.top;
      } else {
        lay({run.start, run.top}, {run.end, row});
      }
    }
    std::swap(open, next);
  }
  Scissor(-1, nullptr);
  Flush();
}

void Painter::Flush() {
  if (batch.used == 0) return;
  // One buffer for all the draws: the quads' in their order, four corners a quad, then the dots', one each.
  batch.vertices.clear();
  for (const bool dots : {false, true}) {
    for (size_t i = 0; i < batch.used; ++i) {
      const Draw& draw = batch.draws[i];
      if ((draw.group == Group::Dots) != dots) continue;
      batch.vertices.insert(batch.vertices.end(), draw.vertices.begin(), draw.vertices.end());
      if (draw.texture == batch.glyphs.get() && draw.texture) SendNewGlyphs();
    }
  }
  size_t quadCorners = 0;
  for (size_t i = 0; i < batch.used; ++i) {
    if (batch.draws[i].group != Group::Dots) quadCorners += batch.draws[i].vertices.size();
  }
  glBindVertexArray(batch.vertexArray);
  batch.CornersFor(quadCorners / 4);
  glBindBuffer(GL_ARRAY_BUFFER, batch.buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(Vertex)),
               batch.vertices.data(), GL_STREAM_DRAW);
  size_t firstQuad = 0;
  size_t firstDot = quadCorners;
  for (size_t i = 0; i < batch.used; ++i) {
    const Draw& draw = batch.draws[i];
    Shader& shader = batch.ShaderFor(draw.group);
    shader.Use();
    shader.Set("uScreen", graphics.FrameViewport().pixels);
    if (draw.group == Group::Picture || draw.group == Group::Kept) {
      shader.Set("uTexture", 0);
      draw.texture->Bind(0);
    }
    if (draw.group == Group::Solid) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
    }
    if (draw.group == Group::Dots) {
      const size_t dots = draw.vertices.size();
      glDrawArrays(GL_POINTS, static_cast<GLint>(firstDot), static_cast<GLsizei>(dots));
      firstDot += dots;
      graphics.quadsDrawn += static_cast<int>(dots);
    } else {
      const size_t quads = draw.vertices.size() / 4;
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * quads), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(6 * firstQuad * sizeof(uint32_t)));  // NOLINT: an offset.
      firstQuad += quads;
      graphics.quadsDrawn += static_cast<int>(quads);
    }
    ++graphics.drawCalls;
  }
  glBindVertexArray(0);
  batch.used = 0;
}

}  // namespace engine
