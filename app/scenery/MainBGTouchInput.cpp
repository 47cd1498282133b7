// MainBGTouchInput: the day and night switch.
#include "app/scenery/MainBGTouchInput.h"

#include "core/tween/AlphaTween.h"
#include "core/tween/ColorTween.h"
#include "core/tween/LightTween.h"
#include "core/tween/RotationTween.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Switches the sky between day and night by setting up a rotation, running the light and colour
// tweens in opposite directions and raising the matching event. A missing tween is skipped, and
// the others still run.
void MainBGTouchInput::Start() {
  QuibboAnimatedTouchInput::Start();
  if (AlphaTween* tween = alphaTween.Get()) tween->gameObject().SetActive(false);
}

void MainBGTouchInput::OnActivated() {
  QuibboAnimatedTouchInput::OnActivated();
  RotationTween* rotation = rotationTween.Get();
  // Starts from the angle the wheel has now, so it does not jump if an earlier turn was left
  // unfinished.
  if (rotation) rotation->from = rotation->transform().localEulerAngles();
  // Here _state still tells the time before the tap: true turns the wheel to 180 and brings night,
  // and the next tap finds false and returns it to 0.
  if (_state) {
    if (rotation) rotation->to = {0, 0, 180};
    if (LightTween* t = lightTween.Get()) t->PlayBackward(true);
    if (ColorTween* t = colorTween.Get()) t->PlayForward(true);
    onNight.Invoke();
  } else {
    if (rotation) rotation->to = {0, 0, 0};
    if (LightTween* t = lightTween.Get()) t->PlayForward(true);
    if (ColorTween* t = colorTween.Get()) t->PlayBackward(true);
    onDay.Invoke();
  }
  _state = !_state;
  if (rotation) rotation->PlayForward(true);
}

void RegisterMainBGTouchInput(engine::TypeRegistry& r) {
  r.Component<MainBGTouchInput, QuibboAnimatedTouchInput>("MainBGTouchInput")
      .Field("rotationTween", &MainBGTouchInput::rotationTween)
      .Field("lightTween", &MainBGTouchInput::lightTween)
      .Field("colorTween", &MainBGTouchInput::colorTween)
      .Field("alphaTween", &MainBGTouchInput::alphaTween)
      .Field("onDay", &MainBGTouchInput::onDay)
      .Field("onNight", &MainBGTouchInput::onNight);
}

}  // namespace quibbo
