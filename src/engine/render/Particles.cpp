#include "engine/render/Particles.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Shader.h"
#include "engine/render/ParticleBatch.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

std::vector<ParticleEmitter*>& EnabledEmitters() {
  static std::vector<ParticleEmitter*> enabled;
  return enabled;
}

Color Sample(const std::vector<ColourKey>& keys, float t) {
  if (keys.empty()) return Color(1);
  if (t <= keys.front().time) return keys.front().colour;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      const float share = span > 0 ? (t - keys[i - 1].time) / span : 1;
      return glm::mix(keys[i - 1].colour, keys[i].colour, share);
    }
  }
  return keys.back().colour;
}

/// A direction within `spread` degrees of `axis`.
Vec3 DirectionIn(Vec3 axis, float spread) {
  Random& dice = Dice();
  const float cosine = std::cos(glm::radians(std::clamp(spread, 0.f, 180.f)));
  const float z = dice.Range(cosine, 1.f);
  const float around = dice.Range(0.f, glm::two_pi<float>());
  const float ring = std::sqrt(std::max(0.f, 1 - z * z));
  const Vec3 local(ring * std::cos(around), ring * std::sin(around), z);
  return LookRotation(axis) * local;
}

}  // namespace

const std::vector<ParticleEmitter*>& ParticleEmitter::Enabled() { return EnabledEmitters(); }

ParticleEmitter::ParticleEmitter(ParticleLook look) : look(std::move(look)) {
  sparks.resize(static_cast<size_t>(std::max(this->look.capacity, 0)));
}

ParticleEmitter::~ParticleEmitter() { std::erase(EnabledEmitters(), this); }

void ParticleEmitter::OnEnable() {
  if (std::ranges::find(EnabledEmitters(), this) == EnabledEmitters().end())
    EnabledEmitters().push_back(this);
}

void ParticleEmitter::OnDisable() {
  std::erase(EnabledEmitters(), this);
  Clear();
}

void ParticleEmitter::Play() {
  isEmitting = true;
  played = 0;
  owed = 0;
  Emit(look.burst);
}

void ParticleEmitter::Stop() { isEmitting = false; }

void ParticleEmitter::Clear() {
  const bool wasAlive = IsAlive();
  isEmitting = false;
  alive = 0;
  if (wasAlive) onStopped();
}

void ParticleEmitter::Emit(int count) {
  const Vec3 origin = node.WorldPosition();
  const Vec3 axis = node.Forward();
  Random& dice = Dice();
  for (int i = 0; i < count && alive < static_cast<int>(sparks.size()); ++i) {
    Spark& spark = sparks[static_cast<size_t>(alive++)];
    const Vec3 direction = DirectionIn(axis, look.spread);
    spark.position =
        origin + (look.radius > 0 ? DirectionIn(axis, 180) * dice.Range(0.f, look.radius) : Vec3(0));
    spark.velocity = direction * dice.Range(look.speedMin, look.speedMax);
    spark.age = 0;
    spark.life = std::max(dice.Range(look.lifeMin, look.lifeMax), 0.01f);
    spark.birthColour = look.startColour;
  }
}

Color ParticleEmitter::ColourAt(const Spark& spark) const {
  const float t = std::clamp(spark.age / spark.life, 0.f, 1.f);
  Color colour = Sample(look.colourKeys, t) * spark.birthColour;
  colour.a = Sample(look.alphaKeys, t).a * spark.birthColour.a;
  return colour;
}

float ParticleEmitter::SizeAt(const Spark& spark) const {
  const float t = std::clamp(spark.age / spark.life, 0.f, 1.f);
  return glm::mix(look.sizeStart, look.sizeEnd, t);
}

void ParticleEmitter::OnUpdate() { Advance(Clock().Delta()); }

void ParticleEmitter::Advance(float seconds) {
  if (seconds <= 0) return;
  const bool wasAlive = IsAlive();
  const float keep = std::pow(std::clamp(look.damping, 0.f, 1.f), seconds);
  for (int i = 0; i < alive;) {
    Spark& spark = sparks[static_cast<size_t>(i)];
    spark.age += seconds;
    if (spark.age >= spark.life) {
      spark = sparks[static_cast<size_t>(--alive)];
      continue;
    }
    spark.position += spark.velocity * seconds;
    spark.velocity *= keep;
    ++i;
  }
  if (isEmitting) {
    played += seconds;
    owed += look.rate * seconds;
    const int count = static_cast<int>(owed);
    owed -= static_cast<float>(count);
    Emit(count);
    if (look.duration > 0 && played >= look.duration) isEmitting = false;
  }
  if (wasAlive && !IsAlive()) onStopped();
}

namespace {

struct SparkVertex {
  Vec3 centre;
  Vec2 corner;
  float size;
  Color colour;
};

/// The buffers of the batch; they grow to the most sparks ever drawn at once and stay.
struct ParticleBuffers {
  ParticleBuffers() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers.data());
  }
  ParticleBuffers(const ParticleBuffers&) = delete;
  ParticleBuffers& operator=(const ParticleBuffers&) = delete;
  ~ParticleBuffers() {
    glDeleteBuffers(2, buffers.data());
    glDeleteVertexArrays(1, &vertexArray);
  }

  void Reserve(size_t sparkCount) {
    if (sparkCount <= room) return;
    room = std::max(sparkCount, room * 2);
    std::vector<uint32_t> indices;
    indices.reserve(room * 6);
    for (uint32_t i = 0; i < room; ++i) {
      const uint32_t a = i * 4;
      indices.insert(indices.end(), {a, a + 1, a + 2, a, a + 2, a + 3});
    }
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(room * 4 * sizeof(SparkVertex)), nullptr,
                 GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    const auto attribute = [](GLuint index, GLint size, size_t offset) {
      glEnableVertexAttribArray(index);
      glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(SparkVertex),
                            reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
    };
    attribute(0, 3, offsetof(SparkVertex, centre));
    attribute(1, 2, offsetof(SparkVertex, corner));
    attribute(2, 1, offsetof(SparkVertex, size));
    attribute(3, 4, offsetof(SparkVertex, colour));
    glBindVertexArray(0);
    vertices.reserve(room * 4);
  }

  GLuint vertexArray = 0;
  std::array<GLuint, 2> buffers{};
  size_t room = 0;
  std::vector<SparkVertex> vertices;
  std::unique_ptr<Shader> shader;
};

}  // namespace

int DrawParticleBatch(Graphics& graphics, const Mat4& viewProjection, Vec3 cameraRight, Vec3 cameraUp) {
  size_t count = 0;
  for (const ParticleEmitter* emitter : EnabledEmitters()) {
    if (emitter->IsActive()) count += static_cast<size_t>(emitter->CountAlive());
  }
  if (count == 0) return 0;
  auto& batch = graphics.Cache<ParticleBuffers>();
  if (!batch.shader) batch.shader = std::make_unique<Shader>("particle");
  batch.Reserve(count);
  batch.vertices.clear();
  for (const ParticleEmitter* emitter : EnabledEmitters()) {
    if (!emitter->IsActive()) continue;
    const auto& sparks = emitter->Sparks();
    for (int i = 0; i < emitter->CountAlive(); ++i) {
      const ParticleEmitter::Spark& spark = sparks[static_cast<size_t>(i)];
      const float size = emitter->SizeAt(spark);
      const Color colour = emitter->ColourAt(spark);
      for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        batch.vertices.push_back({spark.position, corner, size, colour});
      }
    }
  }
  glBindBuffer(GL_ARRAY_BUFFER, batch.buffers[0]);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(SparkVertex)),
                  batch.vertices.data());
  batch.shader->Use();
  batch.shader->Set("viewProjection", viewProjection);
  batch.shader->Set("cameraRight", cameraRight);
  batch.shader->Set("cameraUp", cameraUp);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(batch.vertexArray);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  ++graphics.drawCalls;
  return static_cast<int>(count);
}

}  // namespace engine
