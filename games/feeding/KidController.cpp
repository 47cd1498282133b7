// A kid assembled from random parts.
#include "games/feeding/KidController.h"

#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "games/feeding/KidHead.h"
#include "games/feeding/KidLimbs.h"

namespace quibbo {

namespace {
// A copy of one option, chosen uniformly, at local zero under `pivot`; none without options.
template <class T>
T* Choose(engine::World& world, const std::vector<engine::Ref<T>>& options, engine::GameObject* pivot) {
  if (options.empty()) return nullptr;
  // The index must stay below the option count: with three options the usable draws are 0, 1 and
  // 2. An option left unset still takes part in the draw and then yields no copy.
  const T* chosen = options[static_cast<std::size_t>(world.random().Range(0, static_cast<int>(options.size())))].Get();
  if (!chosen) return nullptr;
  T* copy = world.Instantiate(*chosen, pivot ? &pivot->transform() : nullptr);
  // Set after parenting, so that zero is measured from the pivot and an offset stored in the
  // template is dropped.
  if (copy) copy->transform().SetLocalPosition({});
  return copy;
}
}  // namespace

// Each part is drawn on its own, so heads, legs and arms mix freely. Start relies on the head
// chosen here; if it stays empty, the methods below do nothing and EyesPointing answers false.
void KidController::Awake() {
  head = Choose(world(), headOptions, headPivotPoint.Get());
  legs = Choose(world(), legsOptions, legsPivotPoint.Get());
  arms = Choose(world(), armsOptions, armsPivotPoint.Get());
}

void KidController::Start() {
  if (KidHead* h = head.Get()) h->StartBlinking();
}

void KidController::Smile() {
  if (KidHead* h = head.Get()) h->Smile();
}

void KidController::EyesPointAt(engine::GameObject* target) {
  if (KidHead* h = head.Get()) h->EyesPointAt(target);
}

bool KidController::EyesPointing() const {
  const KidHead* h = head.Get();
  return h && h->EyesPointing();
}

// head, legs and arms are not registered, since Awake fills them.
void RegisterKidController(engine::TypeRegistry& r) {
  r.Component<KidController>("KidController")
      .Field("headOptions", &KidController::headOptions)
      .Field("headPivotPoint", &KidController::headPivotPoint)
      .Field("legsOptions", &KidController::legsOptions)
      .Field("legsPivotPoint", &KidController::legsPivotPoint)
      .Field("armsOptions", &KidController::armsOptions)
      .Field("armsPivotPoint", &KidController::armsPivotPoint)
      .Method("Smile", &KidController::Smile);
}

}  // namespace quibbo
