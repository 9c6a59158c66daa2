#include "playtest/Picture.h"

#include <algorithm>

#include "engine/render/SceneView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollArea.h"
#include "screens/common/SpaceBackdrop.h"

namespace playtest {
namespace {

using engine::Rect;
using engine::Vec2;
using engine::Widget;

/// Less than this across, a strip left between covers is not something a player sees.
constexpr float kSliver = 1;
/// The part of a 3D point that is looked at, in canvas units either way.
constexpr float kPointReach = 1;

bool IsSliver(const Rect& area) {
  return area.max.x - area.min.x < kSliver || area.max.y - area.min.y < kSliver;
}

/// How opaque the fill that it paints over all of its shape is, before the fades above it.
float FillOpacity(const Widget& widget) {
  if (dynamic_cast<const verdantOrb::SpaceBackdrop*>(&widget)) return 1;
  const auto* panel = dynamic_cast<const engine::Panel*>(&widget);
  if (!panel || !panel->Style()) return 0;
  const engine::PanelPaint& paint = panel->Style()->paint;
  return std::min(paint.top.a, paint.bottom.a);
}

bool PaintsOfItsOwn(const Widget& widget) {
  if (const auto* label = dynamic_cast<const engine::Label*>(&widget)) return !label->Text().empty();
  if (const auto* image = dynamic_cast<const engine::Image*>(&widget)) {
    return (!image->Picture().empty() || !image->Icon().empty()) && !image->IsMissing();
  }
  if (const auto* panel = dynamic_cast<const engine::Panel*>(&widget)) {
    const engine::PanelStyle* style = panel->Style();
    if (!style) return false;
    const engine::PanelPaint& paint = style->paint;
    return paint.top.a > 0 || paint.bottom.a > 0 || (paint.edgeWidth > 0 && paint.edge.a > 0);
  }
  // A plain widget only holds others, and a list only clips them.
  return typeid(widget) != typeid(Widget) && !dynamic_cast<const engine::ScrollArea*>(&widget);
}

/// A rounded panel paints two crossing bands: its area less the corners' height, and less their width.
std::vector<Rect> ShapeOf(const Widget& widget, const Rect& clip) {
  if (!PaintsOfItsOwn(widget)) return {};
  const Rect area = widget.ScreenArea();
  std::vector<Rect> bands{area};
  const auto* panel = dynamic_cast<const engine::Panel*>(&widget);
  if (panel && panel->Style() && panel->Style()->paint.radius > 0) {
    const float drawnScale = widget.Area().Size().x > 0 ? area.Size().x / widget.Area().Size().x : 1;
    const float radius =
        std::min({panel->Style()->paint.radius * drawnScale, area.Size().x / 2, area.Size().y / 2});
    bands = {{area.min + Vec2(0, radius), area.max - Vec2(0, radius)},
             {area.min + Vec2(radius, 0), area.max - Vec2(radius, 0)}};
  }
  std::vector<Rect> shape;
  for (const Rect& band : bands) {
    if (const Rect seen = band.Within(clip); !seen.IsEmpty()) shape.push_back(seen);
  }
  return shape;
}

}  // namespace

Picture::Picture(const std::vector<engine::View*>& views, const Rect& window) : window(window) {
  const engine::SceneView* drawing3D = engine::SceneView::Topmost();
  for (engine::View* view : views) {
    if (auto* canvas = dynamic_cast<engine::Canvas*>(view)) {
      canvas->LayOutNow();
      Walk(canvas->Root(), 1, window);
    } else if (view == drawing3D) {
      drawnBefore3D = drawn.size();
    }
  }
}

// As a widget tree paints itself: a widget, then what lies below it, in order.
void Picture::Walk(const Widget& widget, float parentAlpha, const Rect& clip) {
  if (!widget.IsActiveSelf()) return;
  const float alpha = parentAlpha * widget.alpha;
  const Vec2 scale(widget.scale);
  if (alpha <= engine::kUnseenAlpha || scale.x <= 0.001f || scale.y <= 0.001f) return;
  const size_t index = drawn.size();
  std::optional<Rect> cover;
  if (FillOpacity(widget) * alpha >= kCoverOpacity) cover = widget.ScreenArea().Within(clip);
  drawn.push_back({&widget, ShapeOf(widget, clip), cover});
  const Rect inner =
      dynamic_cast<const engine::ScrollArea*>(&widget) ? clip.Within(widget.ScreenArea()) : clip;
  engine::ForEachWidgetChild(widget, [&](const Widget& child) { Walk(child, alpha, inner); });
  drawn[index].end = drawn.size();
}

bool Picture::IsSeen(const Widget& top) const {
  const auto own = std::ranges::find(drawn, &top, &Drawn::widget);
  if (own == drawn.end()) return false;
  const auto begin = static_cast<size_t>(own - drawn.begin());
  for (size_t i = begin; i < own->end; ++i) {
    for (const Rect& part : drawn[i].shape) {
      if (IsUncovered(part, i + 1, begin, own->end)) return true;
    }
  }
  return false;
}

bool Picture::IsSeenIn3D(Vec2 point) const {
  if (!drawnBefore3D) return false;
  return IsUncovered({point - Vec2(kPointReach), point + Vec2(kPointReach)}, *drawnBefore3D, 0, 0);
}

bool Picture::IsUncovered(const Rect& area, size_t from, size_t ownBegin, size_t ownEnd) const {
  const Rect seen = area.Within(window);
  if (IsSliver(seen)) return false;
  std::vector<Rect> covers;
  for (size_t i = from; i < drawn.size(); ++i) {
    if (!drawn[i].cover || (i >= ownBegin && i < ownEnd)) continue;
    if (drawn[i].cover->Contains(seen)) return false;
    if (const Rect over = drawn[i].cover->Within(seen); !over.IsEmpty()) covers.push_back(over);
  }
  // Cut along every edge of the covers, each piece is covered or not as a whole.
  std::vector<float> xs{seen.min.x, seen.max.x};
  std::vector<float> ys{seen.min.y, seen.max.y};
  for (const Rect& cover : covers) {
    xs.insert(xs.end(), {cover.min.x, cover.max.x});
    ys.insert(ys.end(), {cover.min.y, cover.max.y});
  }
  for (auto* edges : {&xs, &ys}) {
    std::ranges::sort(*edges);
    edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
  }
  for (size_t x = 0; x + 1 < xs.size(); ++x) {
    for (size_t y = 0; y + 1 < ys.size(); ++y) {
      const Rect piece{{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}};
      if (IsSliver(piece)) continue;
      const Vec2 centre = piece.Center();
      if (std::ranges::none_of(covers, [&](const Rect& cover) { return cover.Contains(centre); }))
        return true;
    }
  }
  return false;
}

}  // namespace playtest
