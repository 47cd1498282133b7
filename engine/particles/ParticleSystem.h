// ParticleSystem: many small sprites with a life of their own — confetti, sparkles, stars.
// Emits at a rate and in bursts, moves each particle by its speed, gravity and drag, spins it,
// and changes its colour and size over its life. Draws through a ParticleSystemRenderer on the
// same object. Every random number comes from the engine's Random, so a seeded world replays.
//
// | call                | emitting          | particles in flight | children (withChildren)   |
// |---------------------|-------------------|---------------------|---------------------------|
// | Play()              | starts a new cycle (nothing when already emitting) | fly on | played too |
// | Stop()              | stops             | finish their lives  | stopped too               |
// | Stop(.., clear)     | stops             | removed             | stopped and cleared       |
// | Clear()             | unchanged         | removed             | cleared too               |
// | object deactivated  | stops             | removed             | (their own objects)       |
// A system that does not loop stops emitting after `duration`. A system plays from Play() until
// it emits no more and its last particle is gone. Simulation runs in the late-update step, in
// scaled time; particles emitted in a frame start their lives at its end.
#pragma once

#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace engine {

class TypeRegistry;

enum class ParticleSimulationSpace { Local, World };
enum class ParticleEmitShape { Point, Circle, Box };

struct ParticleBurst {
  float time = 0;      // seconds into the cycle
  int count = 10;
  int cycles = 1;
  float interval = 0.01f;  // seconds between the cycles of the burst
};

struct ParticleColorKey {
  float time = 0;  // 0..1 of a particle's life
  Color color;
};

struct ParticleFloatKey {
  float time = 0;  // 0..1 of a particle's life
  float value = 1;
};

struct Particle {
  Vec3 position;   // in the simulation space
  Vec3 velocity;   // units per second
  float rotation = 0;         // degrees about z
  float angularVelocity = 0;  // degrees per second
  float startSize = 1;
  Color startColor;
  float age = 0, lifetime = 1;  // seconds
  std::uint32_t seed = 0;       // per particle, for renderers that vary by it (sprite choice)

  float life01() const { return lifetime > 0 ? age / lifetime : 1.f; }
};

class ParticleSystem : public Component {
 public:
  // Main.
  float duration = 5;          // seconds of one emission cycle
  bool looping = true;
  bool playOnAwake = true;     // plays when enabled
  float startDelay = 0;        // seconds before the first cycle
  Vec2 startLifetime{5, 5};    // seconds, a random value between x and y
  Vec2 startSpeed{5, 5};       // units per second
  Vec2 startSize{1, 1};        // units
  Vec2 startRotation{0, 0};    // degrees
  Color startColor;            // used when startColors is empty
  std::vector<Color> startColors;  // each particle picks one at random
  float gravityModifier = 0;   // multiples of 9.81 units/s² downwards
  float drag = 0;              // per second: speed lost in proportion to speed
  int maxParticles = 1000;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;

  // Emission.
  float rateOverTime = 10;     // particles per second
  std::vector<ParticleBurst> bursts;

  // Shape: where particles start and where they head.
  ParticleEmitShape shape = ParticleEmitShape::Point;
  float radius = 1;            // Circle
  Vec2 boxSize{1, 1};          // Box
  float direction = 90;        // degrees from +x, in the emitter's space (90: up)
  float spread = 0;            // degrees either side of the direction

  // Over a particle's life.
  Vec2 angularVelocity{0, 0};  // degrees per second
  std::vector<ParticleColorKey> colorOverLifetime;  // multiplies the start colour
  std::vector<ParticleFloatKey> sizeOverLifetime;   // multiplies the start size

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, bool clear = false);
  void Clear(bool withChildren = true);
  // Bindable forms (all children).
  void PlayAll() { Play(true); }
  void StopAll() { Stop(true); }
  void ClearAll() { Clear(true); }
  // Emits `count` particles now, as a burst would.
  void Emit(int count);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  bool isStopped() const { return !playing_ && particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return cycleTime_; }
  const std::vector<Particle>& particles() const { return particles_; }

  // A particle's colour and size now, with the over-life changes applied.
  Color ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;
  // A particle's position in world space.
  Vec3 WorldPosition(const Particle& p) const;

  // Advances the simulation by `seconds`: what LateUpdate does with the frame's time.
  void Simulate(float seconds);

  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  template <class F>
  void ForSelfAndChildren(bool withChildren, F f);
  void EmitOne();
  void FireBursts(float from, float to);

  std::vector<Particle> particles_;
  bool playing_ = false, emitting_ = false;
  float delayLeft_ = 0;
  float cycleTime_ = 0;
  float emitCarry_ = 0;  // fractional particles owed by the rate
};

void RegisterParticleSystem(TypeRegistry& r);

}  // namespace engine

template <>
struct engine::EnumNames<engine::ParticleSimulationSpace> {
  static constexpr std::pair<const char*, engine::ParticleSimulationSpace> values[] = {
      {"Local", engine::ParticleSimulationSpace::Local}, {"World", engine::ParticleSimulationSpace::World}};
};
template <>
struct engine::EnumNames<engine::ParticleEmitShape> {
  static constexpr std::pair<const char*, engine::ParticleEmitShape> values[] = {
      {"Point", engine::ParticleEmitShape::Point}, {"Circle", engine::ParticleEmitShape::Circle}, {"Box", engine::ParticleEmitShape::Box}};
};
