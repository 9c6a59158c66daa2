// An element of the canvas: a node with a rectangle that follows its parent, and the base of every control.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/base/Reflection.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace engine {

class Painter;

NAMED_ENUM(Arrange, None, Row, Column, Grid);
NAMED_ENUM(Align, Start, Center, End, Stretch);

/// Placed by anchors inside its parent's rectangle, or by the parent's rows, columns or grid.
///
/// On an axis whose two anchors meet, `offset` moves the `pivot` point from the anchor and `size` is the
/// extent; on an axis where they differ, the edges follow the anchors, moved inward by `margin`.
/// `Node::scale` scales the drawing and the touch area about the pivot.
class Widget : public Node, public PointerTarget {
 public:
  explicit Widget(std::string name = {}) : Node(std::move(name)) {}

  Vec2 anchorMin{0};
  Vec2 anchorMax{1};
  Vec2 pivot{0.5f};
  Vec2 offset{0};
  Vec2 size{0};
  Vec4 margin{0};  ///< Left, top, right, bottom.

  Arrange arrange = Arrange::None;
  float spacing = 0;
  Vec4 padding{0};
  /// How children sit across a row or column, and where a grid's cells start.
  Align crossAlign = Align::Stretch;
  /// Where the children of a row or column gather along it when they leave room.
  Align mainAlign = Align::Start;
  int columns = 1;
  /// Share of the room left in a row or column; 0 keeps `size`.
  float grow = 0;
  /// A column, grid or row as long as its content, as a scroll area's content is.
  bool fitsContent = false;
  /// Its name leads the names of the widgets below it, as a screen's or a list row's does.
  bool startsScope = false;
  /// Placed in the safe area of the screen rather than in its parent.
  bool keepsSafe = false;

  /// A canvas group: multiplies the opacity of everything below.
  float alpha = 1;
  /// Switched off, it and everything below take no touches and look faded.
  bool interactable = true;
  /// Switched off, touches pass through it and everything below as if it were not there.
  bool acceptsTouches = true;
  /// Stops touches from reaching what lies below, even with no control of its own.
  bool blocksPointer = false;

  /// In canvas units, after the last layout, without scale.
  const Rect& Area() const { return area; }
  /// Where it is drawn and touched: Area with the scales of it and its parents applied.
  Rect ScreenArea() const;
  /// A point of the screen in the units of Area, with the scales of it and its parents undone.
  Vec2 FromScreen(Vec2 point) const;
  /// Opacity of it and its parents.
  float EffectiveAlpha() const;
  bool IsInteractable() const;
  /// Has a press or a drag of its own, when active and interactable.
  virtual bool IsControl() const { return false; }

  /// Once a frame, while active, with the real time since the last.
  virtual void Tick(float /*realSeconds*/) {}

  /// The height that it wants at this width; a column sums its children.
  virtual float PreferredHeight(float width) const;
  float PreferredWidth() const;

  /// Places it, then its children.
  void Place(const Rect& parentArea, const Rect& safeArea);
  void SetArea(const Rect& placed, const Rect& safeArea);

  /// Draws it and its children.
  void PaintTree(Painter& painter, float parentAlpha);

  /// The nearest widget ancestor of a type.
  template <class T>
  T* Ancestor() const {
    for (Node* up = Parent(); up; up = up->Parent()) {
      if (auto* match = dynamic_cast<T*>(up)) return match;
    }
    return nullptr;
  }

  /// Anchored to a point: sets both anchors, the pivot and the size.
  void Pin(Vec2 anchor, Vec2 pinnedOffset, Vec2 pinnedSize);
  /// Fills the parent, less the margins.
  void Stretch(Vec4 margins = Vec4(0));

 protected:
  virtual void Paint(Painter& /*painter*/, float /*alpha*/) {}
  /// After the children were painted.
  virtual void PaintOver(Painter& /*painter*/, float /*alpha*/) {}
  /// Inside its own area, after it was placed.
  virtual void ArrangeChildren(const Rect& safeArea);
  /// Multiplies `scale` while drawing: a pressed button shrinks a little.
  virtual Vec2 PressScale() const { return Vec2(1); }
  /// Whether its children draw beyond its area.
  virtual bool ClipsChildren() const { return false; }
  /// The top left of its content; a scroll area moves it.
  virtual Vec2 ContentShift() const { return Vec2(0); }
  /// The height of its shown children stacked as a column at this width, with padding and spacing.
  float ColumnHeight(float width) const;
  /// A grid's rows, as tall as their tallest cell.
  float GridHeight(float width) const;
  float GridCellWidth(float innerWidth) const;

  Rect area;

 private:
  /// How far across a row or column a child reaches, in a line `room` across.
  float CrossLength(const Widget& child, int cross, float room) const;
  void ArrangeLine(const Rect& inner, const Rect& safeArea, int axis);
  void ArrangeGrid(const Rect& inner, const Rect& safeArea);
};

/// Below this opacity a widget is neither drawn nor touched.
inline constexpr float kUnseenAlpha = 0.002f;

/// The widgets directly below a node, through the active plain nodes in between.
template <class Visit>
void ForEachWidgetChild(const Node& node, Visit visit) {
  for (const auto& child : node.Children()) {
    if (auto* widget = dynamic_cast<Widget*>(child.get())) {
      visit(*widget);
    } else if (child->IsActiveSelf()) {
      ForEachWidgetChild(*child, visit);
    }
  }
}

}  // namespace engine
