// The parallax follower.
#include "core/ui/display/Parralaxed.h"

#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Places this object from its target's position each frame, and leaves it where it is while there
// is no target. With offset x 1, value 0.6 and the target at x 10, local x becomes 7.
void Parralaxed::Update() {
  if (!target) return;
  transform().SetLocalPosition(offset + target->transform().position() * value);
}

void RegisterParralaxed(engine::TypeRegistry& r) {
  r.Component<Parralaxed>("Parralaxed")
      .Field("target", &Parralaxed::target)
      .Field("offset", &Parralaxed::offset)
      .Field("value", &Parralaxed::value);
}

}  // namespace quibbo
