// The guide trail's head: fades and trail history.
#include "games/tracing/SplineTrail.h"

#include "core/tween/AlphaTween.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/TrailRenderer.h"

namespace quibbo {

// Fades the trail's head through the AlphaTween on its own object and clears the line behind it.
// Awake finds the tween, Start makes the head invisible, and Show and Hide then play the tween or
// set its end state at once. Without a tween the fades do nothing.
void SplineTrail::Awake() { alphaTween = gameObject().GetComponent<AlphaTween>(); }

void SplineTrail::Start() {
  if (alphaTween) alphaTween->SetAlpha(0);
}

void SplineTrail::Show(float time) {
  if (!alphaTween) return;
  if (time == 0) {
    alphaTween->StopTween(false);
    // Nothing plays in this branch, so the direction is written by hand: lastPlayedForward() reads
    // it to tell whether the head was last shown or hidden.
    alphaTween->playbackDirection = PlaybackDirection::FORWARD;
    alphaTween->SetAlpha(1);
    return;
  }
  alphaTween->playbackTime = time;
  alphaTween->PlayForward(true);
}

void SplineTrail::Hide(float time) {
  if (!alphaTween) return;
  if (time == 0) {
    alphaTween->StopTween(false);
    alphaTween->playbackDirection = PlaybackDirection::BACKWARD;
    alphaTween->SetAlpha(0);
    return;
  }
  alphaTween->playbackTime = time;
  alphaTween->PlayBackward(true);
}

void SplineTrail::ClearTrail() {
  if (trail) trail->Clear();
}

float SplineTrail::alpha() const { return alphaTween ? alphaTween->_value : 0.f; }

bool SplineTrail::lastPlayedForward() const {
  return alphaTween && alphaTween->playbackDirection == PlaybackDirection::FORWARD;
}

void RegisterSplineTrail(engine::TypeRegistry& r) {
  r.Component<SplineTrail>("SplineTrail")
      .Field("trail", &SplineTrail::trail)
      .Method("Show", &SplineTrail::Show)
      .Method("Hide", &SplineTrail::Hide)
      .Method("ClearTrail", &SplineTrail::ClearTrail);
}

}  // namespace quibbo
