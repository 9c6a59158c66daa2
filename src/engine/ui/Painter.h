// Draws the canvas in as few calls as it can. Until the clip changes, quads are gathered into draws by the
// variant of the shader they need (the plain inside of panels and shadows, their rims and rings, pictures)
// and by picture; a quad joins an earlier draw when nothing it overlaps was drawn after it, so the order
// of what overlaps is kept.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Graphics;
class Texture;
struct TextLayout;

/// A rounded rectangle with a top-to-bottom gradient and an edge. Colours are straight, not premultiplied.
struct PanelPaint {
  Color top{1};
  Color bottom{1};
  Color edge{0};
  float edgeWidth = 0;
  float radius = 0;
};

class Painter {
 public:
  /// Areas are in canvas units; the painter maps them to the frame's pixels.
  explicit Painter(Graphics& graphics);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  ~Painter();

  void Panel(const Rect& area, const PanelPaint& paint, float alpha);
  /// A blurred rounded rectangle below a panel.
  void Shadow(const Rect& area, float radius, float blur, Color color, float alpha);
  /// A ring inside the square around its centre, filled clockwise from `start` turns past the top.
  void Ring(const Rect& area, float thickness, float fill, Color filled, Color track, float alpha,
            float start = 0);
  /// `texture` must live until Flush; uv runs from the top left.
  void Quad(const Texture& texture, const Rect& area, const Rect& uv, Color tint, float alpha);

  /// Scales what follows about a point, until the matching PopScale; scales nest.
  void PushScale(Vec2 pivotPoint, Vec2 factor);
  void PopScale();

  /// Glyphs from the atlas, placed from the top left of their box.
  void Text(const TextLayout& layout, Vec2 topLeft, float alpha);

  /// Draws only inside it until the matching PopClip; clips nest.
  void PushClip(const Rect& area);
  void PopClip();

  /// The picture of a resource, loaded once per context; for an SVG, drawn for the given pixel size.
  const Texture* Picture(const std::string& resource, Vec2 pixelSize);
  /// Its own size in pixels.
  Vec2 PictureSize(const std::string& resource, Vec2 pixelSize);

  float PixelsPerUnit() const { return mappings.back().factor.x; }
  /// Sends what is gathered to the GPU.
  void Flush();

 private:
  struct Vertex;
  struct Draw;
  struct Batch;
  struct Loaded;

  Loaded& Load(const std::string& resource, Vec2 pixelSize);
  /// A quad in pixels; `local` are the shader's points of its corners.
  void Emit(const Rect& pixels, Vec4 shape, Color a, Color b, Color edge, Vec4 extra, const Rect& local);
  /// A panel or shadow as its rims and, where it is large enough, an inside more than `inset` pixels from
  /// its outline that the plain fill draws.
  void EmitSplit(const Rect& pixels, float inset, Vec4 shape, Color a, Color b, Color edge, Vec4 extra);
  /// The glyphs added to the atlas since they were last sent, at most once a batch: labels add
  /// glyphs as they are drawn, and sending the atlas for each would stall the frame.
  void SendNewGlyphs();
  void ApplyClip();
  Rect ToPixels(const Rect& area) const;

  Graphics& graphics;
  Batch& batch;
  std::vector<Rect> clips;
  /// In pixels: a quad wholly outside the clip and the frame is left out, as the driver would set it up for
  /// nothing (a long list draws its rows out of view too).
  Rect visible;
  /// Canvas units to pixels: pixel = units * factor + shift.
  struct Mapping {
    Vec2 factor;
    Vec2 shift;
  };
  std::vector<Mapping> mappings;
};

}  // namespace engine
