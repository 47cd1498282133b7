// ColoringMarker: the dot on an unfilled piece, tinted with the colour the piece wants.
#pragma once

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class SpriteRenderer;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class ColoringMarker : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteRenderer> sprite;

  void SetData(engine::Color color);
};

void RegisterColoringMarker(engine::TypeRegistry& registry);

}  // namespace quibbo
