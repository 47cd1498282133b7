// Turning this frame's new touches into presses on colliders.
#include "engine/physics/PointerPress.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/frame/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// Turns touches that began into calls on components of the object under them. Dispatch converts
// each position with ToWorld, asks Physics2D for the nearest collider, then gathers that object's
// receivers before calling the first. The converter is a single static, so setting it affects
// every world in the process.
PointerPressDispatcher::ScreenToWorld& Convert() {
  static PointerPressDispatcher::ScreenToWorld convert;
  return convert;
}

}  // namespace

void PointerPressReceiver::OnPointerPress(const PointerPress&) { OnMouseDown(); }

void PointerPressDispatcher::SetScreenToWorld(ScreenToWorld convert) { Convert() = std::move(convert); }

Vec2 PointerPressDispatcher::ToWorld(World& world, Vec2 screen) {
  if (Convert()) return Convert()(world, screen);
  if (const Camera* camera = Camera::MainOf(world)) return camera->ScreenToWorldPoint({screen, 0}).xy();
  return screen;
}

void PointerPressDispatcher::Dispatch(World& world, const std::vector<Touch>& began, std::vector<Ref<Component>>& receivers) {
  for (const Touch& t : began) {
    const Vec2 at = ToWorld(world, t.position);
    Collider2D* hit = Physics2D::OverlapPoint(world, at);
    if (!hit) continue;
    world.events().Tap(hit->gameObject().name());
    // Taken before any receiver runs, because a receiver may destroy the collider and leave the
    // raw pointer dangling.
    Ref<Collider2D> collider(hit);
    // Receivers may destroy or add components: walk handles, re-checking each before its call.
    receivers.clear();
    for (const auto& c : hit->gameObject().components())
      if (dynamic_cast<PointerPressReceiver*>(c.get())) receivers.emplace_back(c.get());
    for (const Ref<Component>& r : receivers) {
      Component* c = r.Get();
      // Once the collider is gone the remaining receivers are skipped, so a delivered press
      // carries a live collider.
      if (!c || !collider || c->IsDestroyRequested() || !c->isActiveAndEnabled()) continue;
      dynamic_cast<PointerPressReceiver*>(c)->OnPointerPress({t.fingerId, t.position, at, collider.Get()});
    }
    receivers.clear();  // no handle outlives the press
  }
}

}  // namespace engine
