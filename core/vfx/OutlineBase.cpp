// Outline parameters and their pulse.
#include "core/vfx/OutlineBase.h"

#include "core/tween/ValueTween.h"
#include "core/util/Utils.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Material.h"

namespace quibbo {

// Drives `intensity` from a single ValueTween and copies the outline fields into whatever material
// a derived class passes in. Animate() creates the tween and attaches its callback on the first
// call only, then sets range, time and repeat mode anew on each call, so repeated calls do not
// stack callbacks.
void OutlineBase::Animate(float from, float to, float time, bool repeat) {
  if (!tween) {
    tween = gameObject().AddComponent<ValueTween>();
    if (!tween) return;
    tween->curve = Utils::CreateLinearCurve();
    const engine::Ref<OutlineBase> self(this);
    tween->_onProgress += [self](float value) {
      // The tween holds this callback, so the reference is tested before each write in case the
      // outline has gone.
      if (self) self->intensity = value;
    };
  }
  tween->from = from;
  tween->to = to;
  tween->playbackTime = time;
  // With a time of 0.5 and repeat on, a full there-and-back cycle lasts 1 second.
  tween->repeat = repeat ? RepeatType::PING_PONG : RepeatType::NONE;
  tween->PlayForward(true);
}

void OutlineBase::StopAnimation() {
  if (tween) tween->repeat = RepeatType::NONE;
}

void OutlineBase::HideOutline() {
  // The zero reaches the picture at the next WriteParameters() call.
  intensity = 0;
  if (tween) tween->StopTween(false);
}

void OutlineBase::WriteParameters(engine::Material& target) const {
  target.SetFloat("_Intensity", intensity);
  target.SetFloat("_OutlineBorder", size);
  target.SetFloat("_BlurSize", blueSize);
  target.SetColor("_OutlineColor", outlineColor);
}

void RegisterOutlineBase(engine::TypeRegistry& r) {
  r.Component<OutlineBase, RoutinesBase>("OutlineBase")
      .Field("intensity", &OutlineBase::intensity)
      .Field("size", &OutlineBase::size)
      .Field("blueSize", &OutlineBase::blueSize)
      .Field("outlineColor", &OutlineBase::outlineColor)
      .Method("StopAnimation", &OutlineBase::StopAnimation)
      .Method("HideOutline", &OutlineBase::HideOutline);
}

}  // namespace quibbo
