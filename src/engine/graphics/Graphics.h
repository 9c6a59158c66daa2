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
  /// Clears the picture.
  void BeginFrame(const Viewport& frameViewport);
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

  /// Of this frame; whoever draws counts.
  int drawCalls = 0;

  /// Where a frame goes: when set, it is called as each pass of the frame is sent (the clear, a canvas by
  /// the name of its node, each kind of 3D material by its shader, the sparks). A benchmark sets it to wait
  /// for the GPU and time the pass; play never does.
  std::function<void(std::string_view pass)> onPass;
  void PassDone(std::string_view pass) const {
    if (onPass) onPass(pass);
  }

 private:
  Viewport viewport;
  std::map<std::type_index, std::shared_ptr<void>> caches;
};

}  // namespace engine
