// The confetti controller.
#include "core/vfx/ConfettiPSystemController.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

namespace {
// Runs a particle system for a given time and reports its start and end through events. Play
// starts a timer under this name, and its end calls Stop; Stop looks the timer up by the same name
// to cancel it.
constexpr const char* kAnimation = "animation";
}

void ConfettiPSystemController::Play(float time) {
  if (confetti) confetti->Play(true);
  // Captured as a handle, so the timer's end does nothing once the component is destroyed.
  const engine::Ref<ConfettiPSystemController> self(this);
  StartRoutine(kAnimation, time, [self] {
    if (self) self->Stop();
  }, {});
  onPlay.Invoke();
}

void ConfettiPSystemController::Stop() {
  if (confetti) confetti->Stop(true);
  if (IsRoutineActive(kAnimation)) CancelRoutine(kAnimation);
  onStop.Invoke();
}

void RegisterConfettiPSystemController(engine::TypeRegistry& r) {
  r.Component<ConfettiPSystemController, RoutinesBase>("ConfettiPSystemController")
      .Field("confetti", &ConfettiPSystemController::confetti)
      .Field("onPlay", &ConfettiPSystemController::onPlay)
      .Field("onStop", &ConfettiPSystemController::onStop)
      .Method("Play", &ConfettiPSystemController::Play)
      .Method("Stop", &ConfettiPSystemController::Stop);
}

}  // namespace quibbo
