// The 3D layer of a scene: draws every mesh renderer of the scene through one camera and one sun, below
// the canvas, and hands presses on a touch sphere to it.
#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/View.h"

namespace engine {

class TouchSphere;

class SceneView : public View {
 public:
  /// Above the sky and below the screens.
  static constexpr int kDefaultOrder = 60;

  explicit SceneView(int order = kDefaultOrder) : View(order) {}

  /// Of a scene's 3D views only the topmost active one draws and takes presses, so that a loading view's
  /// own view covers the scene's. Null when there is none.
  static SceneView* Topmost();

  /// Its opaque meshes alone, drawn before the views below it (see Engine::Draw); the next Draw leaves them
  /// out. They cover whatever lies below, so nothing of the picture changes for it.
  void DrawOpaque(Graphics& graphics);
  void Draw(Graphics& graphics) override;
  PointerTarget* Pick(Vec2 point) override;

  /// The nearest active touch sphere under a canvas point, or null.
  TouchSphere* SphereAt(Vec2 point) const;
  /// Where a world point is drawn, in canvas units.
  Vec2 ToCanvas(Vec3 world) const;

  Camera camera;
  Light light;
  /// A view that only shows lets presses through.
  bool isTouchable = true;
  /// The renderers it draws: those that share a bit with these.
  uint32_t layers = ~0U;
  /// Nothing of the scene is drawn above this line of the canvas, in units from the top of the safe area;
  /// 0 draws the whole window. Readouts over the line stay clear of what flies in space.
  float clearTop = 0;

 private:
  enum class Part { All, Opaque, SeenThrough };
  void DrawItems(Graphics& graphics, Part part);

  bool isOpaqueDrawn = false;
  /// The opaque spheres traced in this frame, as world centre and radius: a sphere seen through about the
  /// same centre as one, and larger, shades none of its far side behind it.
  std::vector<Vec4> opaqueSpheres;
};

}  // namespace engine
