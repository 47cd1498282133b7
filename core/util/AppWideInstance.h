// The app-wide single-instance rule of the game's managers (the audio player, the text
// manager): at creation, a newcomer whose slot holds a live object destroys its own scene
// object; otherwise it takes the slot and its object survives scene changes. The slot is a
// handle, so it empties by itself when its holder is destroyed.
#pragma once

#include "engine/frame/World.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace quibbo {

// True when `self` took the slot; false when it has asked for its own object's destruction.
template <class T>
bool TakeAppWideInstance(engine::Ref<T>& slot, T& self) {
  if (slot && slot.Get() != &self) {
    self.world().Destroy(&self.gameObject());
    return false;
  }
  slot = engine::Ref<T>(&self);
  self.world().DontDestroyOnLoad(self.gameObject());
  return true;
}

}  // namespace quibbo
