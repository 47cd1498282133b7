// The notch-screen switch.
#include "core/ui/display/OnIPhoneX.h"

#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

namespace {
// Sets or clears one flag on every OnIPhoneX in the active and persistent scenes. CollectAll walks
// each scene's root objects and appends what it finds in their children, and SetForcedOnAll then
// writes the flag to the whole list. ForceAll and ResetAll are the bound entry points.
void CollectAll(engine::Scene& scene, std::vector<OnIPhoneX*>& out) {
  for (engine::Transform* root : scene.roots())
    for (OnIPhoneX* s : root->gameObject().GetComponentsInChildren<OnIPhoneX>(true)) out.push_back(s);
}
}  // namespace

void OnIPhoneX::SetForcedOnAll(bool value) {
  // Both scenes append to the same list, so CollectAll must not clear it.
  std::vector<OnIPhoneX*> all;
  CollectAll(world().activeScene(), all);
  CollectAll(world().persistentScene(), all);
  for (OnIPhoneX* s : all) s->forceiPhoneX = value;
}

void OnIPhoneX::ForceAll() { SetForcedOnAll(true); }
void OnIPhoneX::ResetAll() { SetForcedOnAll(false); }

void RegisterOnIPhoneX(engine::TypeRegistry& r) {
  r.Component<OnIPhoneX, DisplayLayoutSetters>("OnIPhoneX")
      .Field("forceiPhoneX", &OnIPhoneX::forceiPhoneX)
      .Field("onIPhoneX", &OnIPhoneX::onIPhoneX)
      .Field("other", &OnIPhoneX::other)
      .Field("generation", &OnIPhoneX::generation)
      .Method("ForceAll", &OnIPhoneX::ForceAll)
      .Method("ResetAll", &OnIPhoneX::ResetAll);
}

}  // namespace quibbo
