// The drawing context. It exists only while there is a GL context, and the game runs without one, so
// whatever lives on the GPU is kept in its caches and never in a node or a component.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <typeindex>

#include "engine/graphics/Bitmap.h"
#include "engine/host/Viewport.h"

namespace engine {

class Graphics {
 public:
  /// Starts a frame and clears the picture.
  void BeginFrame(const Viewport& frameViewport);
  /// Starts a frame, leaving the picture to be cleared by Clear.
  void StartFrame(const Viewport& frameViewport);
  void Clear();
  const Viewport& FrameViewport() const { return viewport; }
  /// What has been drawn in this frame.
  Bitmap Capture() const;

  /// The one T of this context, made on first use.
  template <class T>
  T& Cache() {
    auto& slot = caches[typeid(T)];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  /// The frames begun.
  uint64_t frame = 0;
  /// Of this frame; whoever draws counts.
  int drawCalls = 0;
  int quadsDrawn = 0;

  /// While a view below the 3D view draws: its opaque meshes are drawn already, and a canvas is drawn
  /// behind them, tested against their depth.
  bool isBehindScene = false;
  /// While the lowest view draws, when nothing of the 3D view but its opaque meshes lies below it.
  bool isAtBottom = false;

  /// Hands what is drawn so far on to be shaded while the rest of the frame is set up, the first time it is
  /// called in a frame. A software driver shades nothing until the frame is presented or this is called,
  /// so without it the one waits for the other; and each hand-on costs its threads a meeting.
  void SendFirst();

  /// Where a frame goes: when set, it is called as each pass of the frame is sent (the clear, a canvas by
  /// the name of its node, each kind of 3D material by its shader, the sparks). A benchmark sets it to wait
  /// for the GPU and time the pass; play never does.
  std::function<void(std::string_view pass)> onPass;
  void PassDone(std::string_view pass) const {
    if (onPass) onPass(pass);
  }

 private:
  Viewport viewport;
  uint64_t sentInFrame = 0;
  std::map<std::type_index, std::shared_ptr<void>> caches;
};

}  // namespace engine
