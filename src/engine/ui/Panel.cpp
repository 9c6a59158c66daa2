/*
 * Draws a panel in its theme style: while sunk, its fills are darkened and it casts no shadow;
 * otherwise the shadow goes down first and the face over it.
 */
#include "engine/ui/Panel.h"

#include <algorithm>

#include "engine/host/Host.h"

namespace engine {

void Panel::Paint(Painter& painter, float alpha) {
  if (!style) return;
  PanelPaint paint = style->paint;
  if (IsSunk()) {
    const Vec4 shade(Vec3(style->pressedShade), 1);
    paint.top *= shade;
    paint.bottom *= shade;
  } else if (style->shadow > 0) {
    painter.Shadow(Rect{area.min + Vec2(0, style->shadow * 0.35f), area.max + Vec2(0, style->shadow * 0.35f)},
                   paint.radius, style->shadow, style->shadowColor, alpha);
  }
  Rect painted = area;
  // Each side is tested alone, so a panel that reaches just the left edge of the canvas widens to
  // the left only.
  if (style->toWindowSides) {
    const Rect canvas = Device().viewport.Canvas();
    const Rect window = Device().viewport.Window();
    if (area.min.x <= canvas.min.x) painted.min.x = std::min(area.min.x, window.min.x);
    if (area.max.x >= canvas.max.x) painted.max.x = std::max(area.max.x, window.max.x);
  }
  painter.Panel(painted, paint, alpha);
}

}  // namespace engine
