// Glowing particles: an emitter on a node throws sparks that fade and shrink over their life. Each emitter
// holds a fixed number of them, made when it is created; the 3D view draws the sparks of every emitter in
// one batch.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Reflection.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace engine {

/// A colour or an alpha at a share of a spark's life.
struct ColourKey {
  float time = 0;
  Color colour{1};

  RECORD_FIELDS(time, colour)
};

struct ParticleLook {
  /// Sparks alive at once; also the room made ahead.
  int capacity = 64;
  /// Sparks per second while it plays, and those thrown at once when it starts.
  float rate = 0;
  int burst = 0;
  /// Seconds it emits for; 0 emits until stopped.
  float duration = 0;
  float lifeMin = 0.5f;
  float lifeMax = 1;
  float speedMin = 0.5f;
  float speedMax = 1;
  /// The half angle, in degrees, of the cone about the node's forward axis the sparks fly in; 180 is all
  /// round.
  float spread = 30;
  /// Share of the speed kept per second.
  float damping = 1;
  /// Of a spark, in world units, at birth and at death.
  float sizeStart = 0.1f;
  float sizeEnd = 0;
  /// Colour over a spark's life; the alpha of each colour key is not read.
  std::vector<ColourKey> colourKeys{{0, Color(1)}, {1, Color(1)}};
  /// Alpha over a spark's life, in the alpha of each key.
  std::vector<ColourKey> alphaKeys{{0, Color(1)}, {1, Color(0)}};
  /// Birth colour, multiplied into the colour over life.
  Color startColour{1};
  /// Sparks are born in a sphere of this radius about the node.
  float radius = 0;

  RECORD_FIELDS(capacity, rate, burst, duration, lifeMin, lifeMax, speedMin, speedMax, spread, damping,
                sizeStart, sizeEnd, colourKeys, alphaKeys, startColour, radius)
};

class ParticleEmitter : public Component {
 public:
  struct Spark {
    Vec3 position;
    Vec3 velocity;
    float age;
    float life;
    Color birthColour;
  };

  explicit ParticleEmitter(ParticleLook look);
  ~ParticleEmitter() override;

  /// Starts emitting afresh, with its burst.
  void Play();
  /// Stops emitting; the sparks in flight live out their lives.
  void Stop();
  /// Stops emitting and drops every spark.
  void Clear();
  void Emit(int count);
  bool IsEmitting() const { return isEmitting; }
  /// Emitting, or sparks still in flight.
  bool IsAlive() const { return isEmitting || alive > 0; }
  int CountAlive() const { return alive; }
  const std::vector<Spark>& Sparks() const { return sparks; }

  /// The colour and alpha at a share of a spark's life.
  Color ColourAt(const Spark& spark) const;
  float SizeAt(const Spark& spark) const;

  ParticleLook look;
  /// When it has stopped emitting and its last spark has died.
  Signal<> onStopped;

  /// Every emitter that is switched on, for the batch.
  static const std::vector<ParticleEmitter*>& Enabled();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void Advance(float seconds);

  /// The first `alive` are in flight.
  std::vector<Spark> sparks;
  int alive = 0;
  bool isEmitting = false;
  float played = 0;
  float owed = 0;
};

}  // namespace engine
