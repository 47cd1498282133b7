// LittleStarVfx: a twinkling star (the tracing guide scatters them). It fades in to a random
// alpha, spins a full turn either way, takes a random colour of its gradient, and has no lifetime
// countdown: its user disables it.
//
// Disable() fades it back out first; the star stays busy until the fade has run:
//
// | Disable() when...                            | what happens                                  |
// |----------------------------------------------|-----------------------------------------------|
// | the star is shown                            | fade back to `from`; timer "disable" of the   |
// |                                              | fade's length frees it (the base Disable)     |
// | a fade is under way                          | the fade restarts; the running timer is kept  |
// | its object is not active (nothing can fade)  | freed at once                                 |
// | an earlier fade was cut off by deactivation  | the stale timer is dropped; a new fade starts |
#pragma once

#include "core/vfx/Vfx.h"
#include "engine/render/Gradient.h"

namespace engine { class SpriteRenderer; }

namespace quibbo {

class AlphaTween;
class RotationTween;

class LittleStarVfx : public Vfx {
 public:
  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Gradient gradient;
  engine::Ref<AlphaTween> alphaTween;        // on its own object, found at creation
  engine::Ref<RotationTween> rotationTween;  // on its object or a descendant, found at creation

  void Awake() override;
  // No lifetime countdown.
  void Update() override {}

  using Vfx::StartVfx;
  void StartVfx() override;
  void Disable() override;
  // Local scale ← (1, 1, 1) × a random factor in [0.4, 1]; the sprite asks for its raster at
  // the factor 1.
  void RandomizeSize();
};

void RegisterLittleStarVfx(engine::TypeRegistry& registry);

}  // namespace quibbo
