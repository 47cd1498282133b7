// The base of pooled effects.
#include "core/vfx/Vfx.h"

#include "core/audio/AudioHolder.h"
#include "core/vfx/VfxHolder.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace quibbo {

// Gives pooled effects a common life cycle: the placing overloads of StartVfx() end in the one
// without parameters, which marks the effect busy and loads the countdown that Update() runs down
// to Disable(). The pool picks free copies by `isActive`, so an override of Disable() has to reach
// the base version sooner or later, or the copy stays busy.
void Vfx::Update() {
  if (!isActive || durationLeft == 0) return;
  const float dt = world().time().deltaTime;
  // With 0.02 s left and frames of 0.016 s, the first frame leaves 0.004 and the second disables
  // the effect.
  if (durationLeft - dt <= 0) Disable();
  else durationLeft -= dt;
}

void Vfx::Initialize(VfxHolder& pool) {
  holder = &pool;
  gameObject().SetActive(false);
}

void Vfx::StartVfx() {
  isActive = true;
  onStart.Invoke();
  gameObject().SetActive(true);
  // Set after `onStart`, so a listener that changes the remaining time there is overwritten.
  durationLeft = duration;
}

void Vfx::StartVfx(engine::Transform* target, engine::Vec3 offset, float rotation) {
  transform().SetParent(target, true);
  const engine::Canvas* canvas = target ? target->gameObject().GetComponentInParent<engine::Canvas>(true) : nullptr;
  // The canvas's x scale is applied to all axes: at a scale of 0.5, an offset of 100 moves the
  // effect 50 world units.
  if (canvas) transform().SetPosition(target->position() + offset * canvas->transform().lossyScale().x);
  else transform().SetLocalPosition(offset);
  transform().SetLocalEulerAngles({0, 0, rotation});
  // A virtual call, so a derived start runs with the effect already placed.
  StartVfx();
}

void Vfx::StartVfx(engine::Transform* target, engine::Vec3 offset, float rotation, float customDuration) {
  duration = customDuration;
  StartVfx(target, offset, rotation);
}

// On a running effect without a countdown this starts one: 0 plus 2 disables it about two seconds
// later.
void Vfx::AddDuration(float time) { durationLeft += time; }

void Vfx::RefreshDuration(float time) { durationLeft = time; }

void Vfx::Disable() {
  isActive = false;
  gameObject().SetActive(false);
  durationLeft = 0;
}

void Vfx::ReturnToHolder() {
  // Also virtual, so a derived class's own ending runs before the move back to the holder.
  Disable();
  if (VfxHolder* pool = holder.Get()) transform().SetParent(&pool->transform(), false);
}

void Vfx::PlaySfx(const std::string& audio, float volume) {
  if (AudioHolder* player = AudioHolder::instance.Get()) player->PlaySelfSfxOneShotTracked(audio, volume, Language::NONE, -1);
}

void RegisterVfx(engine::TypeRegistry& r) {
  r.Enum<VfxType>("VfxType");
  // The typed pointers select one overload each, since the bare names would be ambiguous.
  void (Vfx::*startVfx)() = &Vfx::StartVfx;
  void (Vfx::*disable)() = &Vfx::Disable;
  void (Vfx::*playSfx)(const std::string&) = &Vfx::PlaySfx;
  r.Component<Vfx, RoutinesBase>("Vfx")
      .Field("duration", &Vfx::duration)
      .Field("onStart", &Vfx::onStart)
      .Method("StartVfx", startVfx)
      .Method("AddDuration", &Vfx::AddDuration)
      .Method("RefreshDuration", &Vfx::RefreshDuration)
      .Method("Disable", disable)
      .Method("PlaySfx", playSfx);
}

}  // namespace quibbo
