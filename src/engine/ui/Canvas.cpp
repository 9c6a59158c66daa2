#include "engine/ui/Canvas.h"

#include "engine/graphics/Graphics.h"
#include "engine/host/Host.h"
#include "engine/scene/Node.h"
#include "engine/time/Clock.h"
#include "engine/ui/Painter.h"
#include "engine/ui/ScrollArea.h"

namespace engine {
namespace {

Widget* Hit(Widget& widget, Vec2 point, float parentAlpha);

/// The topmost widget hit among those directly below a node, through the plain nodes in between.
Widget* HitBelow(const Node& node, Vec2 point, float alpha) {
  const auto& children = node.Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    auto* widget = dynamic_cast<Widget*>(child->get());
    Widget* found = widget                     ? Hit(*widget, point, alpha)
                    : (*child)->IsActiveSelf() ? HitBelow(**child, point, alpha)
                                               : nullptr;
    if (found) return found;
  }
  return nullptr;
}

/// The widget hit at a point given in the coordinates of its parent, undoing scales on the way down.
/// What is not drawn is not hit.
Widget* Hit(Widget& widget, Vec2 point, float parentAlpha) {
  const float alpha = parentAlpha * widget.alpha;
  if (!widget.IsActiveSelf() || !widget.acceptsTouches || alpha <= kUnseenAlpha) return nullptr;
  const Vec2 factor(widget.scale);
  if (factor.x <= 0.001f || factor.y <= 0.001f) return nullptr;
  const Rect& area = widget.Area();
  const Vec2 pivotPoint = glm::mix(area.min, area.max, widget.pivot);
  const Vec2 local = pivotPoint + (point - pivotPoint) / factor;
  const bool isInside = area.Contains(local);
  if (dynamic_cast<ScrollArea*>(&widget) && !isInside) return nullptr;
  // A panel that only blocks, drawn on a control, is part of it: a press there presses the control, a swipe
  // there scrolls the list.
  if (Widget* found = HitBelow(widget, local, alpha))
    return found->IsControl() || !widget.IsControl() ? found : &widget;
  return isInside && (widget.IsControl() || widget.blocksPointer) ? &widget : nullptr;
}

void TickTree(Widget& widget, float seconds) {
  if (!widget.IsActiveSelf()) return;
  widget.Tick(seconds);
  ForEachWidgetChild(widget, [&](Widget& child) { TickTree(child, seconds); });
}

}  // namespace

Canvas::Canvas(int order)
    : View(order), root(node.AddChild<Widget>("canvas")), pictureKey(Painter::NewKey()) {}

Canvas::~Canvas() { Painter::LetGo(pictureKey); }

void Canvas::LayOutNow() {
  const Viewport& viewport = Device().viewport;
  root.Place(viewport.Canvas(), viewport.SafeArea());
}

Widget* Canvas::WidgetAt(Vec2 point) {
  LayOutNow();
  return Hit(root, point, 1);
}

void Canvas::Prepare(Graphics& graphics) { Painter::BringUpToDate(graphics, pictureKey); }

bool Canvas::HasBackdrop(Graphics& graphics) { return Painter::HoldsBackdrop(graphics, pictureKey); }

void Canvas::DrawBackdrop(Graphics& graphics) { Painter::DrawBackdrop(graphics, pictureKey); }

void Canvas::Draw(Graphics& graphics) {
  LayOutNow();
  {
    Painter painter(graphics, pictureKey);
    root.PaintTree(painter, 1);
  }
  graphics.PassDone(node.name);
}

PointerTarget* Canvas::Pick(Vec2 point) { return WidgetAt(point); }

void Canvas::OnWheel(Vec2 point, float notches) {
  for (Widget* hit = WidgetAt(point); hit; hit = hit->Ancestor<ScrollArea>()) {
    if (auto* scroll = dynamic_cast<ScrollArea*>(hit)) return scroll->Wheel(notches);
  }
}

void Canvas::OnUpdate() { TickTree(root, Clock().RealDelta()); }

}  // namespace engine
