// BoxCollider2D: a rectangle of `size` local units centred on the offset.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};

 protected:
  bool ContainsLocal(Vec2 p) const override;
  std::optional<float> EnterLocal(Vec2 o, Vec2 d, float maxT) const override;
};

}  // namespace engine
