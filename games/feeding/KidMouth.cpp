// A kid's smile.
#include "games/feeding/KidMouth.h"

#include "core/tween/ScaleTween.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

namespace {
constexpr const char* kSmile = "smile";
}

void KidMouth::Smile() {
  if (IsRoutineActive(kSmile)) return;
  if (ScaleTween* t = smileTween.Get()) {
    t->PlayForward(true);
    // The routine only marks the smile as running, for the tween's own playback time.
    StartRoutine(kSmile, t->playbackTime);
  }
}

void RegisterKidMouth(engine::TypeRegistry& r) {
  r.Component<KidMouth, RoutinesBase>("KidMouth").Field("smileTween", &KidMouth::smileTween).Method("Smile", &KidMouth::Smile);
}

}  // namespace quibbo
