// CameraController: the menu camera's full-screen blur, faded in and out behind the settings
// and about screens. The value tween's numbers reach SetInterpolation through a binding in the
// scene; a strength of 0 switches the blur off, so a sharp menu costs nothing.
#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class CameraBlur;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class ValueTween;

class CameraController : public engine::Behaviour {
 public:
  static constexpr float TO = 1;
  static constexpr float FROM = 0;
  static constexpr float kToggleSeconds = 0.5f;

  engine::Ref<engine::CameraBlur> blur;
  engine::Ref<ValueTween> valueTween;
  bool blurOn = false;

  void Awake() override;
  void OnDestroy() override;

  // `time` seconds of fade; 0 or less at once.
  void SetBlur(bool value, float time);
  void SetInterpolation(float value);
  void ToggleBlur();
};

void RegisterCameraController(engine::TypeRegistry& registry);

}  // namespace quibbo
