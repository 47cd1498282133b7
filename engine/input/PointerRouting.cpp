// The pointer step: the UI first, then the world.
#include "engine/input/PointerRouting.h"

#include <algorithm>

#include "engine/frame/World.h"
#include "engine/physics/PointerPress.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
constexpr std::size_t kFingers = 10;
}  // namespace

PointerRouting::PointerRouting() {
  worldTouches_.reserve(kFingers);
  dispatching_.reserve(kFingers);
  tookByUi_.reserve(kFingers);
  receivers_.reserve(8);
}

void PointerRouting::Run(World& world) {
  tookByUi_.clear();
  if (EventSystem* ui = EventSystem::Current(world)) ui->Process(&tookByUi_);
  worldTouches_.clear();
  for (const Touch& t : world.input().touches())
    if (t.phase == TouchPhase::Began && std::find(tookByUi_.begin(), tookByUi_.end(), t.fingerId) == tookByUi_.end())
      worldTouches_.push_back(t);
  // A copy: a receiver may load a scene or touch the input, and the list must not move under it.
  dispatching_ = worldTouches_;
  PointerPressDispatcher::Dispatch(world, dispatching_, receivers_);
}

}  // namespace engine
