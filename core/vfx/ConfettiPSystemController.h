// ConfettiPSystemController: fires a confetti particle system for a while. The games call
// Play(4) when a round is won.
//
// | call / moment           | particles                  | timer "animation"      | event  |
// |-------------------------|----------------------------|------------------------|--------|
// | Play(t), no timer       | play (children too)        | starts, t seconds      | onPlay |
// | Play(t), timer running  | play (children too)        | kept, not restarted    | onPlay |
// | the timer runs out      | Stop()                     | ended                  | onStop |
// | Stop()                  | stop emitting; those in    | cancelled (no Stop at  | onStop |
// |                         | flight finish their lives  | its end)               |        |
#pragma once

#include "core/routines/RoutinesBase.h"
#include "engine/registry/BoundEvent.h"

namespace engine { class ParticleSystem; }

namespace quibbo {

class ConfettiPSystemController : public RoutinesBase {
 public:
  engine::Ref<engine::ParticleSystem> confetti;
  engine::BoundEvent onPlay;
  engine::BoundEvent onStop;

  // Seconds of confetti.
  void Play(float time);
  void Stop();
};

void RegisterConfettiPSystemController(engine::TypeRegistry& registry);

}  // namespace quibbo
