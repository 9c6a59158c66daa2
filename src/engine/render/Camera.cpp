/*
 * Maps between the world and the canvas. Projection shifts the picture so that `target` lands on
 * `focus`, and ToCanvas and Ray both build on it, so drawing and picking agree.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace engine {

Mat4 Camera::View() const { return glm::lookAt(position, target, kUp); }

Mat4 Camera::Projection(const Viewport& viewport) const {
  const Rect window = viewport.Window();
  const Vec2 size = window.Size();
  // In a window 400 units wide, a focus 100 to the right of the centre gives a shift of 0.5.
  const Mat4 lens = glm::perspective(glm::radians(fieldOfView), size.x / size.y, nearPlane, farPlane);
  // From the window's centre to the focus, in clip units; y of the canvas grows downward.
  const Vec2 shift = (focus - window.Center()) / size * 2.0f;
  // Applied after the lens, the shift is scaled by w and so moves every depth equally on the
  // canvas.
  return glm::translate(Mat4(1), Vec3(shift.x, -shift.y, 0)) * lens;
}

Vec3 Camera::ToCanvas(Vec3 world, const Viewport& viewport) const {
  const Vec4 clip = Projection(viewport) * View() * Vec4(world, 1);
  const Rect window = viewport.Window();
  const Vec2 ndc = Vec2(clip) / clip.w;
  const Vec2 point = window.min + Vec2(ndc.x + 1, 1 - ndc.y) * 0.5f * window.Size();
  return {point, clip.w};
}

std::pair<Vec3, Vec3> Camera::Ray(Vec2 point, const Viewport& viewport) const {
  const Rect window = viewport.Window();
  const Vec2 share = (point - window.min) / window.Size();
  const Vec2 ndc(share.x * 2 - 1, 1 - share.y * 2);
  const Mat4 inverse = glm::inverse(Projection(viewport) * View());
  const Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
  const Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
  // The ray starts on the near plane, not at `position`.
  const Vec3 from = Vec3(nearPoint) / nearPoint.w;
  return {from, glm::normalize(Vec3(farPoint) / farPoint.w - from)};
}

float Camera::DistanceFor(float radius, float canvasRadius, const Viewport& viewport) const {
  const float halfHeight = viewport.Window().Size().y / 2;
  // Sine and not tangent below, because the visible edge is where the line of sight grazes the
  // sphere. At 30 degrees, radius 1 filling the half height gives an angle of 15 degrees and a
  // distance of about 3.86.
  const float angle = std::atan(canvasRadius / halfHeight * std::tan(glm::radians(fieldOfView) / 2));
  return radius / std::sin(angle);
}

}  // namespace engine
