// MatchingGameBGFix: on screens wider than `thresholdAspect` the feeding game's background picture
// is scaled up uniformly until it spans the camera's view; otherwise it keeps scale 1.
//
//   aspect > thresholdAspect:  s = 2 × orthographicSize × aspect ÷ the sprite's own width (world units)
//   otherwise:                 s = 1                      (the test is strict: 2.17 at 2.17 gives 1)
#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Camera;
class SpriteRenderer;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class MatchingGameBGFix : public engine::Behaviour {
 public:
  bool onUpdate = false;                      // also refit every frame
  engine::Ref<engine::SpriteRenderer> sprite;  // the background
  float thresholdAspect = 2.17f;
  engine::Ref<engine::Camera> _camera;         // empty: the main camera, taken and kept

  void Start() override;
  void Update() override;
  void UpdateBG();
};

void RegisterMatchingGameBGFix(engine::TypeRegistry& registry);

}  // namespace quibbo
