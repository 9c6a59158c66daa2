// What a frame draws, in the order it draws it, as far as telling what a player can see of it: where each
// widget paints, and which widgets cover what was drawn before them.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/View.h"
#include "engine/ui/Widget.h"

namespace playtest {

class Picture {
 public:
  /// A fill at least this opaque hides what lies beneath it: a sheet, a backdrop, the shade under a popup.
  static constexpr float kCoverOpacity = 0.75f;

  /// Of the views the engine draws, in the order it draws them, on a window of that area in canvas units.
  Picture(const std::vector<engine::View*>& views, const engine::Rect& window);

  /// Whether some of what the widget and the widgets below it paint is on the window and not under a
  /// cover drawn after it. Its own covers do not hide it: a screen's sheet is part of the screen.
  bool IsSeen(const engine::Widget& top) const;
  /// Whether that point of the 3D picture is on the window and not under a cover of the canvases above.
  bool IsSeenIn3D(engine::Vec2 point) const;

 private:
  struct Drawn {
    const engine::Widget* widget;
    /// Where it paints, in canvas units; empty when it paints nothing of its own.
    std::vector<engine::Rect> shape;
    /// What it hides of the widgets drawn before it; empty when its fill lets them through. A rounded
    /// panel hides its corners too: what shows there is a sliver.
    std::optional<engine::Rect> cover;
    /// The index after the last widget drawn below it.
    size_t end = 0;
  };

  void Walk(const engine::Widget& widget, float parentAlpha, const engine::Rect& clip);
  /// Whether some of the area lies outside the covers drawn from the index `from` on, leaving out the
  /// widgets drawn from `ownBegin` up to `ownEnd`.
  bool IsUncovered(const engine::Rect& area, size_t from, size_t ownBegin, size_t ownEnd) const;

  engine::Rect window;
  std::vector<Drawn> drawn;
  /// How many widgets were drawn before the 3D view; none is drawn when there is no 3D view.
  std::optional<size_t> drawnBefore3D;
};

}  // namespace playtest
