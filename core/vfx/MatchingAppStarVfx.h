// MatchingAppStarVfx: a reward star that flies along a randomly bent path between two points of a
// target (local space) while fading in, stays at the end until Hide(), then fades out and frees
// itself. No lifetime countdown.
#pragma once

#include "core/vfx/Vfx.h"

namespace quibbo {

class AlphaTween;
class BezierPositionTween;

class MatchingAppStarVfx : public Vfx {
 public:
  engine::Ref<BezierPositionTween> bezierPositionTween;  // found when the pool sets the copy up
  engine::Ref<AlphaTween> alphaTween;

  void Initialize(VfxHolder& pool) override;
  void Update() override {}

  using Vfx::StartVfx;
  // Flies from `offset` to `to`, both in the local space of `target`.
  void StartVfx(engine::Transform* target, engine::Vec3 offset, engine::Vec3 to);
  // Fades out; frees the star once the fade has run. On an inactive object only the fade is
  // started and the star stays busy.
  void Hide();
};

void RegisterMatchingAppStarVfx(engine::TypeRegistry& registry);

}  // namespace quibbo
