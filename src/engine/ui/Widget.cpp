/*
 * Measures, places and paints the widget tree. Layout runs from the top down: Place or SetArea
 * stores a widget's area and arranges its children, asking them for preferred sizes on the way.
 * Areas carry no scale; it enters when PaintTree draws and when ScreenArea and FromScreen convert.
 * Hidden children take no room, so the measuring and arranging methods must skip the same ones and
 * agree on gaps and padding.
 */
#include "engine/ui/Widget.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Painter.h"

namespace engine {
namespace {

constexpr float kFadedAlpha = 0.45f;

bool IsShown(const Widget& widget) { return widget.IsActiveSelf(); }

/// Where something starts in room left over along a line: none at the start, all at the end.
float Lead(Align align, float room) {
  // Stretch counts as a start here. Negative room under Center gives half of it, so content that
  // is too long hangs over equally at both ends.
  return align == Align::Center ? room / 2 : align == Align::End ? room : 0;
}

}  // namespace

// Goes from the widget outward, scaling the rectangle about each pivot in turn. With a centred
// pivot and a scale of 2, an area from 0 to 100 becomes -50 to 150. PressScale is not applied
// here.
Rect Widget::ScreenArea() const {
  Rect shown = area;
  for (const Node* up = this; up; up = up->Parent()) {
    const auto* widget = dynamic_cast<const Widget*>(up);
    if (!widget || widget->scale == Vec3(1)) continue;
    const Vec2 pivotPoint = glm::mix(widget->area.min, widget->area.max, widget->pivot);
    const Vec2 factor(widget->scale);
    shown = {pivotPoint + (shown.min - pivotPoint) * factor, pivotPoint + (shown.max - pivotPoint) * factor};
  }
  return shown;
}

// The inverse of ScreenArea. The walk up meets the innermost scale first, but they must be undone
// from the outermost in, so they are gathered and then run backwards.
Vec2 Widget::FromScreen(Vec2 point) const {
  std::vector<const Widget*> scaled;
  for (const Node* up = this; up; up = up->Parent()) {
    const auto* widget = dynamic_cast<const Widget*>(up);
    if (widget && widget->scale != Vec3(1)) scaled.push_back(widget);
  }
  // The outermost scale was applied last.
  for (auto widget = scaled.rbegin(); widget != scaled.rend(); ++widget) {
    const Vec2 pivotPoint = glm::mix((*widget)->area.min, (*widget)->area.max, (*widget)->pivot);
    point = pivotPoint + (point - pivotPoint) / Vec2((*widget)->scale);
  }
  return point;
}

// Leaves out the fade that PaintTree gives to widgets switched off, so it can exceed the opacity
// drawn.
float Widget::EffectiveAlpha() const {
  float total = 1;
  for (const Node* up = this; up; up = up->Parent()) {
    if (const auto* widget = dynamic_cast<const Widget*>(up)) total *= widget->alpha;
  }
  return total;
}

bool Widget::IsInteractable() const {
  for (const Node* up = this; up; up = up->Parent()) {
    if (const auto* widget = dynamic_cast<const Widget*>(up); widget && !widget->interactable) return false;
  }
  return true;
}

// A row that fits its content does so in width alone; its height stays `size.y`.
float Widget::PreferredHeight(float width) const {
  if (!fitsContent) return size.y;
  if (arrange == Arrange::Column) return ColumnHeight(width);
  if (arrange == Arrange::Grid) return GridHeight(width);
  return size.y;
}

float Widget::GridHeight(float width) const {
  const int across = std::max(1, columns);
  const float cellWidth = GridCellWidth(width - padding.x - padding.z);
  float total = padding.y + padding.w;
  float rowHeight = 0;
  int index = 0;
  ForEachWidgetChild(*this, [&](const Widget& child) {
    if (!IsShown(child)) return;
    // A row is added when the next one starts, and the last one in the return. Five children 10
    // high in two columns with a spacing of 4 give 10 + 4 + 10 + 4 + 10 = 38, plus padding.
    if (index % across == 0 && index > 0) {
      total += rowHeight + spacing;
      rowHeight = 0;
    }
    rowHeight = std::max(rowHeight, child.PreferredHeight(cellWidth));
    ++index;
  });
  return total + rowHeight;
}

float Widget::GridCellWidth(float innerWidth) const {
  const int across = std::max(1, columns);
  // An even share after the gaps: 320 across with three columns and a spacing of 10 gives (320 -
  // 20) / 3 = 100.
  const float cellWidth =
      (innerWidth - spacing * static_cast<float>(across - 1)) / static_cast<float>(across);
  if (crossAlign == Align::Stretch) return cellWidth;
  // Cells as wide as the widest child.
  float widest = 0;
  ForEachWidgetChild(*this, [&](const Widget& child) {
    if (IsShown(child)) widest = std::max(widest, child.PreferredWidth());
  });
  // The even share is the ceiling, so wide children cannot push the grid past its parent; it also
  // serves when no child states a width.
  return widest > 0 ? std::min(cellWidth, widest) : cellWidth;
}

float Widget::ColumnHeight(float width) const {
  const float inner = width - padding.x - padding.z;
  float total = padding.y + padding.w;
  int count = 0;
  ForEachWidgetChild(*this, [&](const Widget& child) {
    if (!IsShown(child)) return;
    // Measured at the width that ArrangeLine will give the child, since height may depend on
    // width. `grow` is ignored: a growing child counts with its preferred height.
    total += child.PreferredHeight(CrossLength(child, 0, inner));
    ++count;
  });
  return total + spacing * static_cast<float>(std::max(0, count - 1));
}

float Widget::CrossLength(const Widget& child, int cross, float room) const {
  // A child with no size of its own across the line fills it, whatever the alignment.
  return crossAlign == Align::Stretch || child.size[cross] <= 0 ? room : child.size[cross];
}

float Widget::PreferredWidth() const {
  if (!fitsContent || arrange != Arrange::Row) return size.x;
  float total = padding.x + padding.z;
  int count = 0;
  ForEachWidgetChild(*this, [&](const Widget& child) {
    if (!IsShown(child)) return;
    total += child.PreferredWidth();
    ++count;
  });
  return total + spacing * static_cast<float>(std::max(0, count - 1));
}

void Widget::Pin(Vec2 anchor, Vec2 pinnedOffset, Vec2 pinnedSize) {
  // Equal anchors make Place use offset and size instead of margin. With the pivot on the anchor
  // too, an anchor of (1, 1) and no offset puts the widget's far corner on its parent's.
  anchorMin = anchorMax = pivot = anchor;
  offset = pinnedOffset;
  size = pinnedSize;
}

void Widget::Stretch(Vec4 margins) {
  // `offset` is left as it was, and Place still adds it to both edges.
  anchorMin = Vec2(0);
  anchorMax = Vec2(1);
  margin = margins;
}

void Widget::Place(const Rect& parentArea, const Rect& safeArea) {
  const Rect& within = keepsSafe ? safeArea : parentArea;
  const Vec2 extent = within.Size();
  Rect placed;
  for (int axis = 0; axis < 2; ++axis) {
    const float low = within.min[axis] + extent[axis] * anchorMin[axis];
    const float high = within.min[axis] + extent[axis] * anchorMax[axis];
    if (anchorMin[axis] == anchorMax[axis]) {
      // The height follows the width placed just before.
      const float length = axis == 0 ? PreferredWidth() : PreferredHeight(placed.Size().x);
      // In a parent from 0 to 400, an anchor and pivot of 0.5, an offset of 10 and a length of 100
      // give 200 + 10 - 50 = 160, so the widget spans 160 to 260.
      placed.min[axis] = low + offset[axis] - pivot[axis] * length;
      placed.max[axis] = placed.min[axis] + length;
    } else {
      placed.min[axis] = low + margin[axis] + offset[axis];
      // Index `axis + 2` picks the right or bottom margin.
      placed.max[axis] = high - margin[axis + 2] + offset[axis];
    }
  }
  SetArea(placed, safeArea);
}

// Lines and grids call this directly, so the anchors, offset and margin of their children have no
// effect.
void Widget::SetArea(const Rect& placed, const Rect& safeArea) {
  area = placed;
  ArrangeChildren(safeArea);
}

void Widget::ArrangeChildren(const Rect& safeArea) {
  const Vec2 shift = ContentShift();
  const Rect inner{area.min + Vec2(padding.x, padding.y) + shift,
                   area.max - Vec2(padding.z, padding.w) + shift};
  switch (arrange) {
    case Arrange::Row: return ArrangeLine(inner, safeArea, 0);
    case Arrange::Column: return ArrangeLine(inner, safeArea, 1);
    case Arrange::Grid: return ArrangeGrid(inner, safeArea);
    case Arrange::None: break;
  }
  // What is hidden is placed when it is shown: a canvas holds every screen, most of them hidden.
  ForEachWidgetChild(*this, [&](Widget& child) {
    if (IsShown(child)) child.Place(inner, safeArea);
  });
}

// The first pass adds up fixed lengths and shares, the second places the children. Both measure
// with lengthOf, so the room worked out here matches what is handed out.
void Widget::ArrangeLine(const Rect& inner, const Rect& safeArea, int axis) {
  const int cross = 1 - axis;
  const float crossLength = inner.Size()[cross];
  const auto lengthOf = [&](const Widget& child) {
    return axis == 0 ? child.PreferredWidth() : child.PreferredHeight(CrossLength(child, 0, crossLength));
  };
  float fixed = 0;
  float shares = 0;
  int count = 0;
  ForEachWidgetChild(*this, [&](const Widget& child) {
    if (!IsShown(child)) return;
    shares += child.grow;
    fixed += child.grow > 0 ? 0 : lengthOf(child);
    ++count;
  });
  // Of 300 with a spacing of 10, a fixed child of 100 and two that grow by 1 and 3 leave 300 - 100
  // - 20 = 180, shared as 45 and 135.
  const float room = inner.Size()[axis] - fixed - spacing * static_cast<float>(std::max(0, count - 1));
  float along = inner.min[axis];
  // Growing children use up the room, so mainAlign has no say then. Content that is too long
  // begins at the start and runs out at the end.
  if (shares == 0 && room > 0) along += Lead(mainAlign, room);
  ForEachWidgetChild(*this, [&](Widget& child) {
    if (!IsShown(child)) return;
    const float length = child.grow > 0 ? std::max(0.f, room) * child.grow / shares : lengthOf(child);
    Rect placed;
    placed.min[axis] = along;
    placed.max[axis] = along + length;
    const float childCross = CrossLength(child, cross, crossLength);
    placed.min[cross] = inner.min[cross] + Lead(crossAlign, crossLength - childCross);
    placed.max[cross] = placed.min[cross] + childCross;
    child.SetArea(placed, safeArea);
    along += length + spacing;
  });
}

// Breaks rows just as GridHeight does; change both together, or a grid that fits its content gets
// the wrong height.
void Widget::ArrangeGrid(const Rect& inner, const Rect& safeArea) {
  const int across = std::max(1, columns);
  const float gaps = spacing * static_cast<float>(across - 1);
  const float cellWidth = GridCellWidth(inner.Size().x);
  float start = inner.min.x;
  // Narrower cells gather at the start, the middle or the end.
  if (crossAlign != Align::Stretch)
    start += Lead(crossAlign, inner.Size().x - gaps - cellWidth * static_cast<float>(across));
  int index = 0;
  float top = inner.min.y;
  float rowHeight = 0;
  ForEachWidgetChild(*this, [&](Widget& child) {
    if (!IsShown(child)) return;
    const int column = index % across;
    if (column == 0 && index > 0) {
      top += rowHeight + spacing;
      rowHeight = 0;
    }
    const float height = child.PreferredHeight(cellWidth);
    const float left = start + static_cast<float>(column) * (cellWidth + spacing);
    // The cell keeps its own height, so one shorter than its row sits at the top of it.
    child.SetArea(Rect::At({left, top}, {cellWidth, height}), safeArea);
    rowHeight = std::max(rowHeight, height);
    ++index;
  });
}

void Widget::PaintTree(Painter& painter, float parentAlpha) {
  if (!IsActiveSelf()) return;
  // The fade multiplies down the tree: a switched-off widget inside another is drawn at 0.45 *
  // 0.45, about 0.2.
  float shown = parentAlpha * alpha * (interactable ? 1 : kFadedAlpha);
  const Vec2 factor = Vec2(scale) * PressScale();
  // Returning here skips the children too, whose opacity and scale build on these.
  if (shown <= kUnseenAlpha || factor.x <= 0.001f || factor.y <= 0.001f) return;
  const bool isScaled = factor != Vec2(1);
  if (isScaled) painter.PushScale(glm::mix(area.min, area.max, pivot), factor);
  Paint(painter, shown);
  // Pushed inside the scale and popped before PaintOver, which may therefore draw past the area.
  // ClipsChildren is asked again for the pop and must give the same answer, or the clips get out
  // of balance.
  if (ClipsChildren()) painter.PushClip(area);
  ForEachWidgetChild(*this, [&](Widget& child) { child.PaintTree(painter, shown); });
  if (ClipsChildren()) painter.PopClip();
  PaintOver(painter, shown);
  if (isScaled) painter.PopScale();
}

}  // namespace engine
