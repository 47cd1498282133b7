// Emitting, moving and ending particles.
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

// Piecewise linear over keys that must be in ascending time; outside their range the nearest end
// key holds. With keys at 0.2 and 0.6, t = 0.3 gives a quarter of the way between them. No keys
// means white, the neutral factor for the product in ColorOf.
Color SampleColor(const std::vector<ParticleColorKey>& keys, float t) {
  if (keys.empty()) return Color::White();
  if (t <= keys.front().time) return keys.front().color;
  for (std::size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      return Color::Lerp(keys[i - 1].color, keys[i].color, span > 0 ? (t - keys[i - 1].time) / span : 1.f);
    }
  return keys.back().color;
}

// Same scheme as SampleColor, with 1 as the neutral factor for SizeOf. Values 2 at time 0 and 4 at
// time 1 give 2.5 at t = 0.25.
float SampleFloat(const std::vector<ParticleFloatKey>& keys, float t) {
  if (keys.empty()) return 1.f;
  if (t <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      return Lerp(keys[i - 1].value, keys[i].value, span > 0 ? (t - keys[i - 1].time) / span : 1.f);
    }
  return keys.back().value;
}

}  // namespace

// Calls f on this system first, even when its object is inactive; the walk below skips inactive
// objects. The walk starts at this same object, so it meets this system again and must pass over
// it, while other systems on the object are still visited.
template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F f) {
  f(*this);
  if (!withChildren) return;
  gameObject().ForEachComponentInChildren<ParticleSystem>([&](ParticleSystem& child) {
    if (&child != this) f(child);
  });
}

// A system that is already emitting is left alone, not restarted. One that was stopped with
// particles still in flight starts a new cycle and keeps those particles.
void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
    if (s.emitting_) return;
    // Room for the most particles at once, so a steady frame does not allocate.
    s.particles_.reserve(static_cast<std::size_t>(std::clamp(s.maxParticles, 0, 100000)));
    s.playing_ = s.emitting_ = true;
    s.cycleTime_ = 0;
    s.emitCarry_ = 0;
    s.delayLeft_ = std::max(0.f, s.startDelay);
  });
}

// Without clear, particles in flight live on: playing_ stays true so that LateUpdate keeps moving
// them, and Simulate drops it when the last one has ended.
void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForSelfAndChildren(withChildren, [clear](ParticleSystem& s) {
    s.emitting_ = false;
    if (clear) s.particles_.clear();
    if (s.particles_.empty()) s.playing_ = false;
  });
}

// Emission goes on if it was running; only a system that had already stopped emitting ends here.
void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
    s.particles_.clear();
    if (!s.emitting_) s.playing_ = false;
  });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the cap the particle is dropped, not postponed: Simulate has already taken it off
  // emitCarry_.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Random& r = world().random();
  Vec2 at{};
  switch (shape) {
    case ParticleEmitShape::Point: break;
    case ParticleEmitShape::Circle: at = r.InsideUnitCircle() * radius; break;
    // The box is centred on the origin: a width of 4 gives x from -2 to 2.
    case ParticleEmitShape::Box: at = {r.Range(-0.5f, 0.5f) * boxSize.x, r.Range(-0.5f, 0.5f) * boxSize.y}; break;
  }
  // Spread is the half angle in degrees: direction 90 with spread 15 gives 75 to 105.
  const float angle = (direction + r.Range(-spread, spread)) * kDegToRad;
  const Vec2 velocity = Vec2{std::cos(angle), std::sin(angle)} * r.Range(startSpeed.x, startSpeed.y);
  Particle p;
  p.lifetime = r.Range(startLifetime.x, startLifetime.y);
  p.startSize = r.Range(startSize.x, startSize.y);
  p.rotation = r.Range(startRotation.x, startRotation.y);
  p.angularVelocity = r.Range(angularVelocity.x, angularVelocity.y);
  // A non-empty list replaces startColor. The index relies on the integer Range leaving out its
  // upper bound.
  p.startColor = startColors.empty() ? startColor
                                     : startColors[static_cast<std::size_t>(r.Range(0, static_cast<int>(startColors.size())))];
  p.seed = static_cast<std::uint32_t>(r.Range(0, std::numeric_limits<int>::max()));
  // World particles are converted once, at birth, so later moves of the transform do not carry
  // them along. Local ones stay in the transform's space and follow it, since WorldPosition
  // converts them at each reading.
  if (simulationSpace == ParticleSimulationSpace::World) {
    p.position = transform().TransformPoint({at, 0});
    p.velocity = transform().LocalToWorld().MultiplyVector({velocity, 0});
  } else {
    p.position = {at, 0};
    p.velocity = {velocity, 0};
  }
  particles_.push_back(p);
}

// Fires the bursts that fall in the window from `from` up to but not including `to`. Consecutive
// windows share a border, so a burst exactly on it fires once. Time 0.5 with 3 cycles and interval
// 0.2 is due at 0.5, 0.7 and 0.9; a window from 0.6 to 0.8 fires only the second.
void ParticleSystem::FireBursts(float from, float to) {
  for (const ParticleBurst& b : bursts)
    for (int c = 0; c < b.cycles; ++c) {
      const float at = b.time + static_cast<float>(c) * b.interval;
      if (at >= from && at < to) Emit(b.count);
    }
}

// Existing particles are moved and expired before new ones are emitted. The expired ones thereby
// free room under maxParticles, and a new particle keeps age 0 until the next call.
void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  // Particles in flight: age, fall, slow down, spin.
  Vec3 gravity{0, -kGravity * gravityModifier, 0};
  // Gravity points down in the world; local particles need it turned into their own space, or a
  // rotated transform would make them fall sideways.
  if (simulationSpace == ParticleSimulationSpace::Local) gravity = transform().WorldToLocal().MultiplyVector(gravity);
  // Drag 2 over 0.1 s keeps 0.8 of the velocity. Drag 20 would give -1, and the floor at 0 makes
  // the particle stop instead of reverse.
  const float keep = std::max(0.f, 1.f - drag * seconds);
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity = (p.velocity + gravity * seconds) * keep;
    p.position += p.velocity * seconds;
    p.rotation += p.angularVelocity * seconds;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());

  // Emission, cycle by cycle, so bursts and the rate land in the cycle they belong to.
  float remaining = seconds;
  // The delay uses up only its part of the step: 0.3 left in a step of 0.5 leaves 0.2 for
  // emission. Play sets it, so later loops do not wait again.
  if (emitting_ && delayLeft_ > 0) {
    const float wait = std::min(delayLeft_, remaining);
    delayLeft_ -= wait;
    remaining -= wait;
  }
  // The lower limit keeps the loop advancing when duration is zero or negative.
  const float cycle = std::max(duration, 1e-3f);
  while (emitting_ && remaining > 0) {
    // A step does not run past the end of the cycle. With a cycle of 1 at 0.9 and 0.3 remaining,
    // it takes 0.1, wraps to 0, then takes 0.2.
    const float step = std::min(remaining, cycle - cycleTime_);
    FireBursts(cycleTime_, cycleTime_ + step);
    // Fractions of a particle carry over, so the rate holds at any frame length: 10 per second
    // over 0.25 s owes 2.5, which emits 2 now and, after another such step, 3.
    emitCarry_ += rateOverTime * step;
    const int owed = static_cast<int>(std::floor(emitCarry_));
    emitCarry_ -= static_cast<float>(owed);
    Emit(owed);
    cycleTime_ += step;
    remaining -= step;
    if (cycleTime_ >= cycle) {
      if (looping) cycleTime_ = 0;
      else emitting_ = false;
    }
  }
  // A system that has finished emitting still plays until its last particle is gone.
  if (!emitting_ && particles_.empty()) playing_ = false;
}

Color ParticleSystem::ColorOf(const Particle& p) const { return p.startColor * SampleColor(colorOverLifetime, p.life01()); }

float ParticleSystem::SizeOf(const Particle& p) const { return p.startSize * SampleFloat(sizeOverLifetime, p.life01()); }

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
  return simulationSpace == ParticleSimulationSpace::World ? p.position : transform().TransformPoint(p.position);
}

// Children are left out because each system has its own OnEnable and its own playOnAwake.
void ParticleSystem::OnEnable() {
  if (playOnAwake) Play(false);
}

void ParticleSystem::LateUpdate() {
  if (playing_) Simulate(world().time().deltaTime);
}

// Clearing both the particles and emitting_ lets the next OnEnable start afresh; Play would
// otherwise return early.
void ParticleSystem::OnDisable() { Stop(false, true); }

void RegisterParticleSystem(TypeRegistry& r) {
  r.Enum<ParticleSimulationSpace>("ParticleSimulationSpace");
  r.Enum<ParticleEmitShape>("ParticleEmitShape");
  r.Record<ParticleBurst>("ParticleBurst")
      .Field("time", &ParticleBurst::time)
      .Field("count", &ParticleBurst::count)
      .Field("cycles", &ParticleBurst::cycles)
      .Field("interval", &ParticleBurst::interval);
  r.Record<ParticleColorKey>("ParticleColorKey").Field("time", &ParticleColorKey::time).Field("color", &ParticleColorKey::color);
  r.Record<ParticleFloatKey>("ParticleFloatKey").Field("time", &ParticleFloatKey::time).Field("value", &ParticleFloatKey::value);
  // The names Play, Stop and Clear are bound to PlayAll, StopAll and ClearAll, not to the members
  // of the same name that take flags.
  r.Component<ParticleSystem>("ParticleSystem")
      .Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startDelay", &ParticleSystem::startDelay)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startRotation", &ParticleSystem::startRotation)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("startColors", &ParticleSystem::startColors)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("drag", &ParticleSystem::drag)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("simulationSpace", &ParticleSystem::simulationSpace)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("shape", &ParticleSystem::shape)
      .Field("radius", &ParticleSystem::radius)
      .Field("boxSize", &ParticleSystem::boxSize)
      .Field("direction", &ParticleSystem::direction)
      .Field("spread", &ParticleSystem::spread)
      .Field("angularVelocity", &ParticleSystem::angularVelocity)
      .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
      .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
      .Method("Play", &ParticleSystem::PlayAll)
      .Method("Stop", &ParticleSystem::StopAll)
      .Method("Clear", &ParticleSystem::ClearAll);
}

}  // namespace engine
