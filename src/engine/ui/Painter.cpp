#include "engine/ui/Painter.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <map>

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// Must match the shader.
constexpr float kPanel = 0;
constexpr float kTexture = 1;
constexpr float kRing = 2;
constexpr float kShadow = 3;
/// The shader's switch for each kind, in the order of their numbers.
constexpr std::array<const char*, 4> kKindSwitches = {"WITH_PANEL", "WITH_TEXTURE", "WITH_RING",
                                                      "WITH_SHADOW"};

unsigned KindBit(float kind) { return 1u << static_cast<unsigned>(kind); }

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

/// Lives as long as the GL context.
struct Painter::Batch {
  Batch() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &buffer);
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
    Bitmap white(1, 1);
    std::fill(white.pixels.begin(), white.pixels.end(), uint8_t{255});
    blank = std::make_unique<Texture>(white);
  }
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
  ~Batch() {
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
  }

  /// The variant of the shader that draws the kinds of a batch, by their bits: made on first use. Three
  /// serve, as each costs the driver memory: glyphs and pictures alone, panels and shadows alone, and all.
  Shader& ShaderFor(unsigned kinds) {
    const unsigned flat = KindBit(kPanel) | KindBit(kShadow);
    if (kinds != KindBit(kTexture) && (kinds & ~flat) != 0) kinds = (1u << kKindSwitches.size()) - 1;
    if (kinds != KindBit(kTexture) && (kinds & ~flat) == 0) kinds = flat;
    std::unique_ptr<Shader>& slot = shaders[kinds];
    if (!slot) {
      std::vector<std::string> switches;
      for (unsigned kind = 0; kind < kKindSwitches.size(); ++kind) {
        if (kinds & (1u << kind)) switches.emplace_back(kKindSwitches.at(kind));
      }
      slot = std::make_unique<Shader>("ui", switches);
    }
    return *slot;
  }

  std::map<unsigned, std::unique_ptr<Shader>> shaders;
  GLuint vertexArray = 0;
  GLuint buffer = 0;
  std::unique_ptr<Texture> blank;
  std::vector<Vertex> vertices;
  /// The bits of the kinds among the vertices.
  unsigned kinds = 0;
  const Texture* texture = nullptr;
  std::map<std::string, Loaded, std::less<>> pictures;
  std::unique_ptr<Texture> glyphs;
  // What of the atlas the texture holds.
  uint64_t glyphsGeneration = 0;
  uint64_t glyphsVersion = 0;
  int glyphsTop = 0;
};

Painter::Painter(Graphics& graphics) : graphics(graphics), batch(graphics.Cache<Batch>()) {
  const float scale = graphics.FrameViewport().PixelsPerUnit();
  mappings.push_back({Vec2(scale), -graphics.FrameViewport().Window().min * scale});
  batch.vertices.clear();
  batch.kinds = 0;
  batch.texture = batch.blank.get();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  ApplyClip();
}

Painter::~Painter() {
  Flush();
  glDisable(GL_SCISSOR_TEST);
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

void Painter::Emit(const Rect& area, Vec4 shape, Color a, Color b, Color edge, Vec4 extra,
                   const Rect& local) {
  const Rect pixels = ToPixels(area);
  const Vec2 corners[4] = {
      pixels.min, {pixels.max.x, pixels.min.y}, pixels.max, {pixels.min.x, pixels.max.y}};
  const Vec2 locals[4] = {local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}};
  for (const int corner : {0, 1, 2, 0, 2, 3}) {
    batch.vertices.push_back({corners[corner], locals[corner], shape, a, b, edge, extra});
  }
  batch.kinds |= KindBit(extra.x);
}

void Painter::Panel(const Rect& area, const PanelPaint& paint, float alpha) {
  if (area.IsEmpty() || alpha <= 0) return;
  const float scale = PixelsPerUnit();
  // One pixel of room outside the shape keeps its anti-aliased border.
  const Rect grown = area.Grown(1 / scale);
  const Vec2 half = ToPixels(area).Size() * 0.5f;
  const Vec2 room = half + Vec2(1);
  const float radius = std::min(paint.radius * scale, std::min(half.x, half.y));
  Emit(grown, {half, radius, paint.edgeWidth * scale}, Premultiplied(paint.top, alpha),
       Premultiplied(paint.bottom, alpha), Premultiplied(paint.edge, alpha), {kPanel, 0, 0, 0},
       {-room, room});
}

void Painter::Shadow(const Rect& area, float radius, float blur, Color color, float alpha) {
  if (area.IsEmpty() || alpha <= 0 || blur <= 0) return;
  const float scale = PixelsPerUnit();
  const Rect grown = area.Grown(blur);
  const Vec2 half = ToPixels(area).Size() * 0.5f;
  const Vec2 room = half + Vec2(blur * scale);
  const float corner = std::min(radius * scale, std::min(half.x, half.y));
  const Color shade = Premultiplied(color, alpha);
  Emit(grown, {half, corner, blur * scale}, shade, shade, shade, {kShadow, 0, 0, 0}, {-room, room});
}

void Painter::Ring(const Rect& area, float thickness, float fill, Color filled, Color track, float alpha,
                   float start) {
  if (area.IsEmpty() || alpha <= 0) return;
  const float scale = PixelsPerUnit();
  const float side = std::min(area.Size().x, area.Size().y);
  const Rect square = Rect::At(area.Center() - Vec2(side / 2), Vec2(side)).Grown(1 / scale);
  const float outer = side * 0.5f * scale;
  const Vec2 room(outer + 1);
  Emit(square, {outer, outer, 0, thickness * scale}, Premultiplied(filled, alpha),
       Premultiplied(track, alpha), {}, {kRing, Clamp01(fill), start - std::floor(start), 0}, {-room, room});
}

void Painter::Quad(const Texture& texture, const Rect& area, const Rect& uv, Color tint, float alpha) {
  if (area.IsEmpty() || alpha <= 0) return;
  UseTexture(&texture);
  const Rect pixels = ToPixels(area);
  const Vec2 corners[4] = {
      pixels.min, {pixels.max.x, pixels.min.y}, pixels.max, {pixels.min.x, pixels.max.y}};
  const Vec2 uvs[4] = {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}};
  const Color color = Premultiplied(tint, alpha);
  for (const int corner : {0, 1, 2, 0, 2, 3}) {
    batch.vertices.push_back({corners[corner], {}, {}, color, color, color, {kTexture, 0, uvs[corner]}});
  }
  batch.kinds |= KindBit(kTexture);
}

void Painter::Text(const TextLayout& layout, Vec2 topLeft, float alpha) {
  if (layout.glyphs.empty() || alpha <= 0) return;
  const GlyphAtlas& atlas = TheGlyphAtlas();
  if (!batch.glyphs) batch.glyphs = std::make_unique<Texture>(atlas.Pixels().width, atlas.Pixels().height);
  if (batch.glyphsGeneration != atlas.Generation()) {
    // The atlas was cleared: what is batched is drawn from the pixels it was placed on, then all are sent.
    Flush();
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

void Painter::UseTexture(const Texture* texture) {
  if (texture == batch.texture) return;
  Flush();
  batch.texture = texture;
}

void Painter::PushClip(const Rect& area) {
  Flush();
  clips.push_back(clips.empty() ? area : area.Within(clips.back()));
  ApplyClip();
}

void Painter::PopClip() {
  Flush();
  clips.pop_back();
  ApplyClip();
}

void Painter::ApplyClip() {
  if (clips.empty()) return glDisable(GL_SCISSOR_TEST);
  const Rect pixels = ToPixels(clips.back());
  const float height = graphics.FrameViewport().pixels.y;
  glEnable(GL_SCISSOR_TEST);
  const Vec2 size = glm::max(pixels.Size(), Vec2(0));
  glScissor(static_cast<int>(pixels.min.x), static_cast<int>(height - pixels.max.y),
            static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)));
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

void Painter::Flush() {
  if (batch.vertices.empty()) return;
  if (batch.texture == batch.glyphs.get()) SendNewGlyphs();
  Shader& shader = batch.ShaderFor(batch.kinds);
  shader.Use();
  shader.Set("uScreen", graphics.FrameViewport().pixels);
  shader.Set("uTexture", 0);
  batch.texture->Bind(0);
  glBindVertexArray(batch.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, batch.buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(Vertex)),
               batch.vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
  glBindVertexArray(0);
  ++graphics.drawCalls;
  batch.vertices.clear();
  batch.kinds = 0;
}

}  // namespace engine
