// CameraController: blur strength and its fades.
#include "app/menu/CameraController.h"

#include "core/tween/ValueTween.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace quibbo {

// Blurs the menu camera either at once or over time, with both ways ending in SetInterpolation,
// which writes to the effect. Awake has to find the blur and the tween on this object first, and
// it then starts from a sharp picture.
void CameraController::Awake() {
  blur = engine::Ref<engine::CameraBlur>(gameObject().GetComponent<engine::CameraBlur>());
  valueTween = engine::Ref<ValueTween>(gameObject().GetComponent<ValueTween>());
  SetBlur(false, 0);
}

void CameraController::OnDestroy() { SetBlur(false, 0); }

void CameraController::SetBlur(bool value, float time) {
  ValueTween* tween = valueTween.Get();
  if (time > 0 && tween) {
    tween->from = value ? FROM : TO;
    tween->to = value ? TO : FROM;
    tween->playbackTime = time;
    tween->PlayForward(true);
    return;
  }
  // Also reached when a fade was asked for but there is no tween, so the blur still changes, just
  // without the fade.
  SetInterpolation(value ? TO : FROM);
}

void CameraController::SetInterpolation(float value) {
  engine::CameraBlur* effect = blur.Get();
  if (!effect) return;
  effect->interpolation = value;
  // A strength such as 0.5 in mid-fade switches the effect on if it was off.
  if (value == 0) effect->SetEnabled(false);
  else if (!effect->enabled()) effect->SetEnabled(true);
}

void CameraController::ToggleBlur() {
  blurOn = !blurOn;
  SetBlur(blurOn, kToggleSeconds);
}

void RegisterCameraController(engine::TypeRegistry& r) {
  r.Component<CameraController>("CameraController")
      .Field("blurOn", &CameraController::blurOn)
      .Method("SetInterpolation", &CameraController::SetInterpolation)
      .Method("ToggleBlur", &CameraController::ToggleBlur);
}

}  // namespace quibbo
