// A component that draws a layer of the picture and takes the pointer there: a camera or a canvas.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphics;

class View : public Component {
 public:
  /// Views are drawn in ascending `order` and asked for the pointer in descending order.
  explicit View(int order);

  /// Called for every view of a frame before any draws, so that what a view makes ready there is shaded
  /// before the 3D view's costly pixels are handed to the driver.
  virtual void Prepare(Graphics& /*graphics*/) {}
  /// The lowest view of a frame may draw what it began the last frame with, where that stood still (the
  /// sky's deep space), first of all, before the 3D view's opaque meshes, and leave it out as it draws.
  /// The driver then shades it beside the planet rather than after it.
  virtual bool HasBackdrop(Graphics& /*graphics*/) { return false; }
  virtual void DrawBackdrop(Graphics& /*graphics*/) {}
  virtual void Draw(Graphics& graphics) = 0;
  /// Who takes a press at a point in canvas units; null lets it through to the views below.
  virtual PointerTarget* Pick(Vec2 point) = 0;
  /// The mouse wheel turned over a point.
  virtual void OnWheel(Vec2 /*point*/, float /*notches*/) {}

  const int order;
};

}  // namespace engine
