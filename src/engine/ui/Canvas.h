// The layer of the picture that holds the widgets: it places them, draws them, and finds who a touch is for.
#pragma once

#include "engine/scene/View.h"
#include "engine/ui/Widget.h"

namespace engine {

class Canvas : public View {
 public:
  static constexpr int kDefaultOrder = 100;

  explicit Canvas(int order = kDefaultOrder);
  ~Canvas() override;

  /// Fills the canvas; screens go below it.
  Widget& Root() { return root; }
  /// Places every widget for the current window.
  void LayOutNow();
  /// The topmost control or touch-blocking widget at a point in canvas units, or null.
  Widget* WidgetAt(Vec2 point);

  /// Brings the picture the canvas keeps up to the last frame.
  void Prepare(Graphics& graphics) override;
  bool HasBackdrop(Graphics& graphics) override;
  void DrawBackdrop(Graphics& graphics) override;
  void Draw(Graphics& graphics) override;
  PointerTarget* Pick(Vec2 point) override;
  void OnWheel(Vec2 point, float notches) override;

 protected:
  void OnUpdate() override;

 private:
  Widget& root;
  /// Its picture is kept between frames under this key.
  const uint64_t pictureKey;
};

}  // namespace engine
