// VfxPool: the run-time copies of one kind of effect, one list per option in the order of the
// data's options. Lists only grow; a copy is free exactly when its `isActive` is false.
#pragma once

#include <vector>

#include "core/vfx/VfxType.h"
#include "engine/object/Ref.h"

namespace quibbo {

class Vfx;

struct VfxPool {
  VfxType type = VfxType::MATCHING_APP_STAR;
  std::vector<std::vector<engine::Ref<Vfx>>> pool;
};

}  // namespace quibbo
