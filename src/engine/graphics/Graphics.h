// The drawing context. It exists only while there is a GL context, and the game runs without one, so
// whatever lives on the GPU is kept in its caches and never in a node or a component.
#pragma once

#include <map>
#include <memory>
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

 private:
  Viewport viewport;
  std::map<std::type_index, std::shared_ptr<void>> caches;
};

}  // namespace engine
