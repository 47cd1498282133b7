// KidMouth: a kid's mouth; its smile tween plays out and back by its own repeat settings, and a
// smile asked for while one runs is ignored.
#pragma once

#include "core/routines/RoutinesBase.h"
#include "engine/object/Ref.h"

namespace quibbo {

class ScaleTween;

class KidMouth : public RoutinesBase {
 public:
  engine::Ref<ScaleTween> smileTween;

  void Smile();
};

void RegisterKidMouth(engine::TypeRegistry& registry);

}  // namespace quibbo
