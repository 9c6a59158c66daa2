#include "engine/ui/Canvas.h"

#include "engine/host/Host.h"
#include "engine/scene/Node.h"
#include "engine/time/Clock.h"
#include "engine/ui/Painter.h"
#include "engine/ui/ScrollArea.h"

namespace engine {
namespace {

/// The widget hit at a point given in the coordinates of its parent, undoing scales on the way down.
Widget* Hit(Widget& widget, Vec2 point) {
  if (!widget.IsActiveSelf() || widget.alpha <= 0) return nullptr;
  const Vec2 factor(widget.scale);
  if (factor.x <= 0.001f || factor.y <= 0.001f) return nullptr;
  const Rect& area = widget.Area();
  const Vec2 pivotPoint = glm::mix(area.min, area.max, widget.pivot);
  const Vec2 local = pivotPoint + (point - pivotPoint) / factor;
  const bool isInside = area.Contains(local);
  if (dynamic_cast<ScrollArea*>(&widget) && !isInside) return nullptr;
  Widget* found = nullptr;
  const auto& children = widget.Children();
  for (auto child = children.rbegin(); child != children.rend() && !found; ++child) {
    if (auto* childWidget = dynamic_cast<Widget*>(child->get())) found = Hit(*childWidget, local);
  }
  if (found) return found;
  return isInside && (widget.IsControl() || widget.blocksPointer) ? &widget : nullptr;
}

void TickTree(Widget& widget, float seconds) {
  if (!widget.IsActiveSelf()) return;
  widget.Tick(seconds);
  ForEachWidgetChild(widget, [&](Widget& child) { TickTree(child, seconds); });
}

}  // namespace

Canvas::Canvas(int order) : View(order), root(node.AddChild<Widget>("canvas")) {}

void Canvas::LayOutNow() {
  const Viewport& viewport = Device().viewport;
  root.Place(viewport.Canvas(), viewport.SafeArea());
}

Widget* Canvas::WidgetAt(Vec2 point) {
  LayOutNow();
  return Hit(root, point);
}

void Canvas::Draw(Graphics& graphics) {
  LayOutNow();
  Painter painter(graphics);
  root.PaintTree(painter, 1);
}

PointerTarget* Canvas::Pick(Vec2 point) { return WidgetAt(point); }

void Canvas::OnWheel(Vec2 point, float notches) {
  for (Widget* hit = WidgetAt(point); hit; hit = hit->Ancestor<ScrollArea>()) {
    if (auto* scroll = dynamic_cast<ScrollArea*>(hit)) return scroll->Wheel(notches);
  }
}

void Canvas::OnUpdate() { TickTree(root, Clock().RealDelta()); }

}  // namespace engine
