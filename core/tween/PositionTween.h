// PositionTween: moves its object — the anchored position of its UI rectangle when it has one,
// else the local position (`local`) or the world position. Clamped: an overshooting curve stops
// at `to`. OnReset always writes the local position.
#pragma once

#include "core/tween/TweenBase.h"
#include "engine/ui/RectTransform.h"

namespace quibbo {

class PositionTween final : public TweenBase {
 public:
  engine::Vec3 from{};
  engine::Vec3 to{};
  bool local = true;
  engine::Vec3 _value{};
  engine::Ref<engine::RectTransform> rect;  // found at initialization

  [[gnu::always_inline]] void SetPosition(engine::Vec3 position) {
    if (auto* r = rect.Get()) r->SetAnchoredPosition(position.xy());
    else if (local) transform().SetLocalPosition(position);
    else transform().SetPosition(position);
  }
  // `from` <- where the object is now: (x, y, 0) of the anchored position, or the local position.
  void FromCurrentPosition();

  using TweenBase::AtProgress;
  void AtProgress(float value, PlaybackDirection direction) override;
  void OnReset() override;
  void OnInitialized() override;
  // Most frames are written here without the general step (TweenBase::AdvancePlain).
  [[gnu::always_inline]] void Update() override {
    if (float weight; isPlaying && AdvancePlain(weight)) Write(weight, playbackDirection);
  }
  // Neighbours in the update list step in one loop (engine::Component::StepRun), on one clock.
  static std::size_t UpdateRun(const std::vector<engine::Component*>& list, std::size_t index);
  using RunContext = RunClock;
  void PrefetchForRun() const {
    PrefetchFrameState();  // `from` to `rect` share the line of `value`
  }
  [[gnu::always_inline]] bool StepInRun(const RunClock& clock) {
    if (!isPlaying) return true;
    float weight;
    if (!AdvancePlain(clock.scaled, clock.unscaled, weight)) return false;
    Write(weight, playbackDirection);
    return true;
  }

 private:
  [[gnu::always_inline]] void Write(float weight, PlaybackDirection direction) {
    _value = Interpolate(from, to, weight, direction, Clamping::Clamped);
    SetPosition(_value);
  }
};

void RegisterPositionTween(engine::TypeRegistry& registry);

}  // namespace quibbo
