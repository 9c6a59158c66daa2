#include "engine/render/SceneView.h"

#include <GLES3/gl3.h>

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "engine/Engine.h"
#include "engine/files/Resources.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"
#include "engine/host/Host.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBatch.h"
#include "engine/render/TouchSphere.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// A mesh in GPU buffers.
class GpuMesh {
 public:
  explicit GpuMesh(const MeshData& data) : count(static_cast<GLsizei>(data.indices.size())) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers.data());
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const auto attribute = [](GLuint index, GLint size, size_t offset) {
      glEnableVertexAttribArray(index);
      glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                            reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
    };
    attribute(0, 3, offsetof(MeshVertex, position));
    attribute(1, 3, offsetof(MeshVertex, normal));
    attribute(2, 2, offsetof(MeshVertex, uv));
    glBindVertexArray(0);
  }
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;
  ~GpuMesh() {
    glDeleteBuffers(2, buffers.data());
    glDeleteVertexArrays(1, &vertexArray);
  }

  void Draw() const {
    glBindVertexArray(vertexArray);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
  }

 private:
  GLuint vertexArray = 0;
  std::array<GLuint, 2> buffers{};
  GLsizei count;
};

/// A shader that tests it may draw a sphere on a disc that faces the camera and covers its outline, finding
/// each pixel's point of the sphere by a ray: the whole planet in a few dozen triangles instead of
/// thousands, each of which the software driver sets up one by one on the thread that draws.
constexpr const char* kTracedSphere = "TRACED_SPHERE";
/// The disc's polygon lies outside the outline, and the shader leaves the pixels the ray misses. The driver
/// shades a block of pixels that two triangles share once for each, so a large sphere's disc has few sides:
/// the few pixels its corners add outside the outline cost less than the blocks along 48 spokes. A small
/// sphere's disc hugs its outline, where the test of a grazing ray loses precision far from the camera.
constexpr int kDiscSegments = 48;
constexpr int kLargeDiscSegments = 12;
/// The radius in pixels from which a sphere is large.
constexpr float kLargeDiscRadius = 24;
/// A disc's hole is as large as a whole number of these steps of its radius, so that a few meshes serve.
constexpr float kHoleSteps = 256;

MeshData DataOf(MeshShape shape) {
  switch (shape) {
    case MeshShape::Sphere:
      return MeshData::Sphere(MeshData::kMostSphereRings, 2 * MeshData::kMostSphereRings);
    case MeshShape::Quad: return MeshData::Quad();
    case MeshShape::Disc: return MeshData::Disc(kLargeDiscSegments);
    case MeshShape::Box: return MeshData::Box();
    case MeshShape::Cylinder: return MeshData::Cylinder(12);
    case MeshShape::Cone: return MeshData::Cone(12);
  }
  return MeshData::Quad();
}

/// What the 3D view keeps on the GPU: meshes by shape, shaders and pictures by name.
struct RenderCache {
  const GpuMesh& MeshOf(MeshShape shape) {
    auto& slot = meshes[shape];
    if (!slot) {
      slot = std::make_unique<GpuMesh>(DataOf(shape));
    }
    return *slot;
  }
  const GpuMesh& DiscFor(float pixelRadius) {
    const int segments = pixelRadius >= kLargeDiscRadius ? kLargeDiscSegments : kDiscSegments;
    auto& slot = discs[segments];
    if (!slot) slot = std::make_unique<GpuMesh>(MeshData::Disc(segments));
    return *slot;
  }
  /// A disc with a hole of that share of its radius, a whole number of `kHoleSteps`.
  const GpuMesh& RingFor(float hole) {
    auto& slot = rings[static_cast<int>(std::lround(hole * kHoleSteps))];
    if (!slot) slot = std::make_unique<GpuMesh>(MeshData::Ring(kLargeDiscSegments, hole));
    return *slot;
  }
  const GpuMesh& HoledDisc() {
    if (!holedDisc) holedDisc = std::make_unique<GpuMesh>(MeshData::HoledDisc(kDiscSegments));
    return *holedDisc;
  }
  /// A sphere with as many rings as it needs at that size on screen.
  const GpuMesh& SphereOf(float pixelRadius) {
    const int rings = MeshData::SphereRingsFor(pixelRadius);
    auto& slot = spheres[rings];
    if (!slot) slot = std::make_unique<GpuMesh>(MeshData::Sphere(rings, 2 * rings));
    return *slot;
  }
  /// The variant of a material's shader in which each of the material's numbers that the shader tests with
  /// `#ifdef HAS_<property>` is defined while it is not 0: an effect at rest costs its pixels nothing.
  Shader& ShaderOf(const Material& material, bool traced) {
    std::string key = material.shader;
    std::vector<std::string> defines;
    if (traced) {
      key += " traced";
      defines.emplace_back(kTracedSphere);
    }
    for (const std::string& property : SwitchesOf(material.shader)) {
      if (material.FloatOr(property, 0) == 0) continue;
      key += " " + property;
      defines.push_back("HAS_" + property);
    }
    auto& slot = shaders[key];
    if (!slot) slot = std::make_unique<Shader>(material.shader, defines);
    return *slot;
  }
  /// A program keeps its uniforms from draw to draw: what the material drawn last with it set and this one
  /// does not is put back to 0, so that no material draws with another's numbers (a gun's lamp took the
  /// ring and progress of a blast drawn before it, and was drawn as a fading ring).
  void ResetOthers(Shader& shader, const Material& material) {
    LastSet& last = lastSet[&shader];
    for (const std::string& property : last.floats) {
      if (!material.floats.contains(property)) shader.Set(property, 0.f);
    }
    for (const std::string& property : last.colours) {
      if (!material.colours.contains(property)) shader.Set(property, Color(0));
    }
    last.floats.clear();
    last.colours.clear();
    for (const auto& [property, value] : material.floats) last.floats.insert(property);
    for (const auto& [property, value] : material.colours) last.colours.insert(property);
  }
  /// Whether a shader can draw a sphere by tracing it on a disc (it tests `#ifdef TRACED_SPHERE`).
  bool Traces(const std::string& shader) {
    SwitchesOf(shader);
    return tracing.at(shader);
  }
  /// The properties a shader tests, in the order they first appear.
  const std::vector<std::string>& SwitchesOf(const std::string& shader) {
    auto [found, isNew] = switches.try_emplace(shader);
    if (!isNew) return found->second;
    const std::string source = ReadResource(fmt::format("shaders/{}.glsl", shader));
    tracing[shader] = source.find(fmt::format("#ifdef {}", kTracedSphere)) != std::string::npos;
    constexpr std::string_view kPrefix = "#ifdef HAS_";
    for (size_t at = source.find(kPrefix); at != std::string::npos; at = source.find(kPrefix, at + 1)) {
      const size_t start = at + kPrefix.size();
      size_t end = start;
      while (end < source.size() &&
             (std::isalnum(static_cast<unsigned char>(source[end])) || source[end] == '_'))
        ++end;
      std::string property = source.substr(start, end - start);
      if (std::ranges::find(found->second, property) == found->second.end())
        found->second.push_back(std::move(property));
    }
    return found->second;
  }
  const Texture& TextureOf(const std::string& resource) {
    auto& slot = textures[resource];
    if (!slot) slot = std::make_unique<Texture>(Bitmap::Load(resource), TextureOptions{true, true});
    return *slot;
  }

  std::map<MeshShape, std::unique_ptr<GpuMesh>> meshes;
  std::map<int, std::unique_ptr<GpuMesh>> spheres;
  std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
  std::map<std::string, std::vector<std::string>, std::less<>> switches;
  std::map<std::string, bool, std::less<>> tracing;
  std::map<int, std::unique_ptr<GpuMesh>> discs;
  std::unique_ptr<GpuMesh> holedDisc;
  std::map<int, std::unique_ptr<GpuMesh>> rings;
  struct LastSet {
    std::set<std::string> floats;
    std::set<std::string> colours;
  };
  std::map<const Shader*, LastSet> lastSet;
  std::map<std::string, std::unique_ptr<Texture>, std::less<>> textures;
};

void SetBlending(Blending blending) {
  if (blending == Blending::Opaque) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    return;
  }
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  if (blending == Blending::Additive) {
    glBlendFunc(GL_ONE, GL_ONE);
  } else {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // Shaders give premultiplied colours.
  }
}

Mat4 ModelOf(const MeshRenderer& renderer, const Camera& camera) {
  if (!renderer.facesCamera) return renderer.node.WorldMatrix();
  const Vec3 at = renderer.node.WorldPosition();
  const Quat facing = LookRotation(camera.position - at);
  return glm::translate(Mat4(1), at) * glm::mat4_cast(facing) *
         glm::scale(Mat4(1), renderer.node.WorldScale());
}

/// How many pixels large the unit sphere under `model` looks: its largest radius over its distance in front
/// of the camera, as the projection scales it. Seen from inside, or nearly, it is as large as can be.
float PixelRadius(const Mat4& model, const Mat4& viewProjection, float lensScale, const Viewport& viewport) {
  const float radius =
      std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
  const float depth = (viewProjection * model[3]).w;
  if (depth <= radius) return std::numeric_limits<float>::max();
  return radius * lensScale / depth * viewport.pixels.y / 2;
}

/// A sphere can be traced when it is round (scaled alike on every axis, not sheared by a parent turned in
/// another's uneven scale) and the camera is outside it.
bool CanTrace(const Mat4& model, Vec3 cameraPosition) {
  const Vec3 axes[3] = {Vec3(model[0]), Vec3(model[1]), Vec3(model[2])};
  const float x = glm::length(axes[0]);
  const float y = glm::length(axes[1]);
  const float z = glm::length(axes[2]);
  const float slack = 1e-4f * x * x;
  const bool isRound = std::abs(x - y) <= 1e-4f * x && std::abs(x - z) <= 1e-4f * x &&
                       std::abs(glm::dot(axes[0], axes[1])) <= slack &&
                       std::abs(glm::dot(axes[0], axes[2])) <= slack &&
                       std::abs(glm::dot(axes[1], axes[2])) <= slack;
  return isRound && glm::length(cameraPosition - Vec3(model[3])) > x * 1.01f;
}

/// Of opaque spheres (world centre and radius), one about the same centre as the sphere under `model` and
/// smaller: wherever it is drawn, it hides the sphere's far side. None: a radius of 0.
Vec4 HidingSphere(const std::vector<Vec4>& opaqueSpheres, const Mat4& model) {
  const Vec3 centre(model[3]);
  const float radius = glm::length(Vec3(model[0]));
  for (const Vec4& opaque : opaqueSpheres) {
    if (glm::length(Vec3(opaque) - centre) <= 1e-4f * radius && opaque.w < radius) return opaque;
  }
  return Vec4(0);
}

/// For a disc facing the camera about an opaque sphere drawn before at its centre, smaller: the share of
/// the disc's radius within which the sphere hides it, rounded down to a step; 0 where it hides none. In
/// the disc's plane the sphere's outline is the circle where the cone from the camera about the sphere meets
/// it, of radius r / sqrt(1 - (r / distance)^2).
float HiddenShare(const std::vector<Vec4>& opaqueSpheres, const Mat4& model, Vec3 cameraPosition) {
  const Vec4 sphere = HidingSphere(opaqueSpheres, model);
  const float radius = glm::length(Vec3(model[0]));
  if (sphere.w <= 0 || std::abs(glm::length(Vec3(model[1])) - radius) > 1e-4f * radius) return 0;
  const float near = sphere.w / glm::length(cameraPosition - Vec3(sphere));
  const float hidden = MeshData::kHole * sphere.w / std::sqrt(1 - near * near) / radius;
  return hidden < 1 ? std::floor(hidden * kHoleSteps) / kHoleSteps : 0;
}

}  // namespace

SceneView* SceneView::Topmost() {
  SceneView* topmost = nullptr;
  for (SceneView* view : Scenes().FindAll<SceneView>()) {
    if (view->IsActive() && (!topmost || view->order >= topmost->order)) topmost = view;
  }
  return topmost;
}

void SceneView::DrawOpaque(Graphics& graphics) {
  if (Topmost() != this) return;
  DrawItems(graphics, Part::Opaque);
  isOpaqueDrawn = true;
}

void SceneView::Draw(Graphics& graphics) {
  if (Topmost() != this) return;
  DrawItems(graphics, std::exchange(isOpaqueDrawn, false) ? Part::SeenThrough : Part::All);
}

void SceneView::DrawItems(Graphics& graphics, Part part) {
  struct Item {
    MeshRenderer* renderer;
    const Material* material;
  };
  std::vector<Item> items;
  for (MeshRenderer* renderer : Scenes().FindAll<MeshRenderer>()) {
    if (!renderer->IsActive() || (renderer->layers & layers) == 0) continue;
    for (const Material& material : renderer->materials) {
      const bool isOpaque = material.blending == Blending::Opaque;
      if (part == Part::All || isOpaque == (part == Part::Opaque)) items.push_back({renderer, &material});
    }
  }
  std::ranges::stable_sort(items, [](const Item& a, const Item& b) {
    const bool aOpaque = a.material->blending == Blending::Opaque;
    const bool bOpaque = b.material->blending == Blending::Opaque;
    if (aOpaque != bOpaque) return aOpaque;
    return a.renderer->queue < b.renderer->queue;
  });

  if (part != Part::SeenThrough) opaqueSpheres.clear();
  auto& cache = graphics.Cache<RenderCache>();
  const Viewport& viewport = graphics.FrameViewport();
  const Mat4 projection = camera.Projection(viewport);
  const Mat4 viewProjection = projection * camera.View();
  const auto time = static_cast<float>(Clock().GameTime());
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glCullFace(GL_BACK);
  if (clearTop > 0) {
    const float top = (viewport.SafeArea().min.y + clearTop) * viewport.PixelsPerUnit();
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, static_cast<int>(viewport.pixels.x),
              std::max(0, static_cast<int>(std::lround(viewport.pixels.y - top))));
  }
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    const Material& material = *item.material;
    const Mat4 model = ModelOf(*item.renderer, camera);
    const bool isSphere = item.renderer->shape == MeshShape::Sphere;
    const bool traced = isSphere && cache.Traces(material.shader) && CanTrace(model, camera.position);
    Shader& shader = cache.ShaderOf(material, traced);
    shader.Use();
    SetBlending(material.blending);
    shader.Set("viewProjection", viewProjection);
    shader.Set("model", model);
    shader.Set("cameraPosition", camera.position);
    shader.Set("lightDirection", glm::normalize(light.direction));
    shader.Set("lightColour", light.colour);
    shader.Set("ambient", light.ambient);
    shader.Set("time", time);
    // Making a texture binds it to the first unit, so all are made before any is bound.
    for (const auto& [sampler, resource] : material.textures) cache.TextureOf(resource);
    int unit = 0;
    for (const auto& [sampler, resource] : material.textures) {
      cache.TextureOf(resource).Bind(unit);
      shader.Set(sampler, unit++);
    }
    shader.Set("mainTextureScale", material.mainTextureScale);
    cache.ResetOthers(shader, material);
    for (const auto& [property, value] : material.floats) shader.Set(property, value);
    for (const auto& [property, value] : material.colours) shader.Set(property, value);
    if (traced) {
      const float pixelRadius = PixelRadius(model, viewProjection, projection[1][1], viewport);
      const auto rings = static_cast<float>(MeshData::SphereRingsFor(pixelRadius));
      shader.Set("sphereGrid", Vec2(rings, 2 * rings));
      const bool isOpaque = material.blending == Blending::Opaque;
      if (isOpaque) opaqueSpheres.emplace_back(Vec3(model[3]), glm::length(Vec3(model[0])));
      // Seen through, both sides show: each in a pass of its own, the far one first. Around an opaque
      // sphere drawn before, the far side is drawn only outside it, where it can show.
      const Vec4 hiding = isOpaque ? Vec4(0) : HidingSphere(opaqueSpheres, model);
      shader.Set("hidingSphere", hiding);
      for (int side = 0; side < (isOpaque ? 1 : 2); ++side) {
        shader.Set("tracedLayer", static_cast<float>(side));
        (side == 0 && hiding.w > 0 ? cache.HoledDisc() : cache.DiscFor(pixelRadius)).Draw();
        ++graphics.drawCalls;
      }
    } else if (isSphere) {
      cache.SphereOf(PixelRadius(model, viewProjection, projection[1][1], viewport)).Draw();
      ++graphics.drawCalls;
    } else {
      // A disc facing the camera about an opaque sphere is left out where the sphere hides it: the
      // software driver pays for every pixel of a triangle, the hidden ones too.
      const float hidden = item.renderer->shape == MeshShape::Disc && item.renderer->facesCamera
                               ? HiddenShare(opaqueSpheres, model, camera.position)
                               : 0;
      (hidden > 0 ? cache.RingFor(hidden) : cache.MeshOf(item.renderer->shape)).Draw();
      ++graphics.drawCalls;
    }
    // Items of one shader in a row are one pass. The first of the frame (the planet's) is handed on as it
    // ends, so that the driver shades its costly pixels while the rest is set up; the rest goes with the
    // frame, as each hand-on costs the driver's threads a meeting.
    if (i + 1 == items.size() || items[i + 1].material->shader != material.shader) {
      graphics.SendFirst();
      graphics.PassDone(material.shader);
    }
  }
  if (part != Part::Opaque) {
    DrawParticleBatch(graphics, viewProjection, glm::normalize(glm::vec3(glm::inverse(camera.View())[0])),
                      glm::normalize(glm::vec3(glm::inverse(camera.View())[1])));
    graphics.PassDone("sparks");
  }
  // The canvas draws without depth, or tested against it below the view, and clips for itself.
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
}

TouchSphere* SceneView::SphereAt(Vec2 point) const {
  const auto [origin, direction] = camera.Ray(point, Device().viewport);
  TouchSphere* nearest = nullptr;
  float nearestDistance = 0;
  for (TouchSphere* sphere : Scenes().FindAll<TouchSphere>()) {
    if (!sphere->IsActive()) continue;
    const Vec3 centre = sphere->node.WorldPosition();
    const Vec3 scale = sphere->node.WorldScale();
    const float radius = sphere->radius * std::max({scale.x, scale.y, scale.z});
    const float along = glm::dot(centre - origin, direction);
    const float apart = glm::length(origin + direction * along - centre);
    if (along <= 0 || apart > radius) continue;
    if (!nearest || along < nearestDistance) {
      nearest = sphere;
      nearestDistance = along;
    }
  }
  return nearest;
}

PointerTarget* SceneView::Pick(Vec2 point) {
  return isTouchable && Topmost() == this ? SphereAt(point) : nullptr;
}

Vec2 SceneView::ToCanvas(Vec3 world) const { return Vec2(camera.ToCanvas(world, Device().viewport)); }

}  // namespace engine
