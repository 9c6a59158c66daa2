#include "engine/ui/Panel.h"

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
  painter.Panel(area, paint, alpha);
}

}  // namespace engine
