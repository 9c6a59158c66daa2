// Draws the canvas in as few calls as it can. Until the clip changes, quads are gathered into draws by the
// variant of the shader they need (the plain inside of panels and shadows, their rims and rings, pictures)
// and by picture; a quad joins an earlier draw when nothing it overlaps was drawn after it, so the order
// of what overlaps is kept.
//
// A canvas may keep its picture from one frame to the next: the painter then gathers the whole frame, finds
// where it differs from the frame before, draws only there into the picture it keeps, and lays that
// picture over the frame. Most of a screen stands still from frame to frame, and the driver then sets up
// and shades a few quads instead of hundreds. Where most of it changed, it is drawn straight.
#pragma once

#include <cstdint>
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
  /// Areas are in canvas units; the painter maps them to the frame's pixels. A canvas that keeps its picture
  /// passes a key of its own from NewKey, the same in every frame.
  explicit Painter(Graphics& graphics, uint64_t keptAs = 0);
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

  /// What is gathered so far is drawn in draws of its own, before all that follows; and this frame is drawn
  /// straight, keeping no picture.
  void DrawApart();

  /// Brings the picture kept under a key up to the frame drawn last, where it differs. Called early in a
  /// frame, before the costly 3D pass is handed to the driver: the picture is then drawn into before the
  /// driver is busy, and laid over the frame without waiting for it.
  static void BringUpToDate(Graphics& graphics, uint64_t keptAs);

  /// Whether the canvas under a key has a backdrop for this frame: the quads it began the last frame with,
  /// as it began the frame before, when it was the lowest view and their opaque insides covered most of the
  /// frame. Drawn first of all, over the clear and under the 3D view's opaque meshes, they are left out
  /// where the frame begins with them; a frame that begins otherwise covers them with the colour of the
  /// clear first, so that every frame looks as drawn from the bottom up.
  static bool HoldsBackdrop(Graphics& graphics, uint64_t keptAs);
  static void DrawBackdrop(Graphics& graphics, uint64_t keptAs);

  static uint64_t NewKey();
  /// The picture kept under a key is let go: its canvas is gone.
  static void LetGo(uint64_t keptAs);

 private:
  struct Vertex;
  struct Item;
  struct Draw;
  struct Batch;
  struct Loaded;
  struct Kept;
  struct Backdrop;
  struct Target;

  Loaded& Load(const std::string& resource, Vec2 pixelSize);
  /// A quad in pixels; `local` are the shader's points of its corners.
  void Emit(const Rect& pixels, Vec4 shape, Color a, Color b, Color edge, Vec4 extra, const Rect& local);
  /// A panel or shadow as its rims and, where it is large enough, an inside more than `inset` pixels from
  /// its outline that the plain fill draws.
  void EmitSplit(const Rect& pixels, float inset, Vec4 shape, Color a, Color b, Color edge, Vec4 extra);
  /// Gathers a quad or dot of `count` corners: the item tells its draw and pixels, and gets the rest.
  void Record(Item item, const Vertex* vertices, int count);
  /// The quads gathered, or those that touch an area of whole pixels, drawn in their order.
  void Replay(const Rect* within);
  /// Draws what is gathered: with a key, laying the kept picture where it holds the frame and drawing the
  /// rest straight, and keeping what was gathered to bring the picture up to it.
  void Finish();
  /// Keeps what stood still of the start of the lowest canvas's frame for the next, and leaves out what
  /// its backdrop drew, or covers that where the frame begins otherwise. Whether a backdrop was drawn.
  bool KeepBackdrop();
  /// Lays a kept picture over the frame, but for areas of whole cells drawn apart.
  void Lay(const Kept& picture, const std::vector<Rect>& apart);
  /// Sends the draws made of what was replayed to the GPU.
  void Flush();
  /// The glyphs added to the atlas since they were last sent, at most once a draw: labels add glyphs as they
  /// are laid out, and sending the atlas for each would take long.
  void SendNewGlyphs();
  void ApplyClip();
  /// The scissor of a clip (none: -1), within an area of whole pixels when one is given.
  void Scissor(int clip, const Rect* within);
  Rect ToPixels(const Rect& area) const;

  Graphics& graphics;
  Batch& batch;
  Kept* kept = nullptr;
  bool isDrawnStraight = false;
  std::vector<Rect> clips;
  /// Of `clips`, in the list of clips the gathered quads point to.
  std::vector<int> clipIndices;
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
