// Vfx: the base of every pooled effect. It knows whether it is busy, places itself on a target,
// counts down its lifetime and returns to its pool by deactivating.
//
// | moment                         | isActive | object   | durationLeft                    |
// |--------------------------------|----------|----------|---------------------------------|
// | made by the pool (Initialize)  | false    | inactive | 0                               |
// | StartVfx()                     | true     | active   | duration (0: no countdown)      |
// | each frame, countdown running  | true     | active   | − frame time; Disable() once it |
// |                                |          |          | would reach 0 or below          |
// | Disable()                      | false    | inactive | 0                               |
// | ReturnToHolder()               | false    | inactive | 0; a child of the holder again  |
//
// A copy stays a child of its last target after Disable and is reused from there; a target
// about to be destroyed hands its effects back first, or the pool makes new copies for them.
#pragma once

#include <string>

#include "core/routines/RoutinesBase.h"
#include "core/vfx/VfxType.h"
#include "engine/base/Math.h"
#include "engine/registry/BoundEvent.h"

namespace quibbo {

class VfxHolder;

class Vfx : public RoutinesBase {
 public:
  VfxType type = VfxType::MATCHING_APP_STAR;  // the kind, for reference; set by the pool
  float duration = 1;  // seconds of lifetime per start
  engine::BoundEvent onStart;
  engine::Ref<VfxHolder> holder;
  bool isActive = false;
  float durationLeft = 0;  // seconds; 0 means no countdown

  // The lifetime countdown.
  void Update() override;

  // Called by the pool on a new copy: remembers the pool and deactivates the object.
  virtual void Initialize(VfxHolder& pool);
  // Busy, `onStart`, object shown, countdown from `duration`.
  virtual void StartVfx();
  // Makes the effect a child of `target` (the scene root when null), placed by `offset`: in
  // world units scaled by the canvas's scale when the target is on a UI canvas, as the local
  // position otherwise; turned `rotation` degrees about z. Then StartVfx().
  virtual void StartVfx(engine::Transform* target, engine::Vec3 offset, float rotation);
  // The same, with `duration` ← customDuration kept for later starts.
  virtual void StartVfx(engine::Transform* target, engine::Vec3 offset, float rotation, float customDuration);
  virtual void AddDuration(float time);
  virtual void RefreshDuration(float time);
  // Free again: not busy, object hidden, no countdown.
  virtual void Disable();
  // Disable(), and a child of its holder again (stays where it is without one).
  void ReturnToHolder();

  // A sound effect through the audio player (scene data binds it).
  void PlaySfx(const std::string& audio, float volume);
  void PlaySfx(const std::string& audio) { PlaySfx(audio, 1); }
};

void RegisterVfx(engine::TypeRegistry& registry);

}  // namespace quibbo
