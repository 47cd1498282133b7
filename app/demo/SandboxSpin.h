// SandboxSpin: the media showcase's moving parts — an object circling a point (its trail draws
// the path), a gentle pulse of its scale, and the scroll of a mesh's texture; a toggle can hold
// it still.
#pragma once

#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace engine { class TypeRegistry; }

namespace quibbo::demo {

class SandboxSpin : public engine::Component {
 public:
  engine::Vec2 centre{0, 0};
  float radius = 1;       // world units; 0 keeps the object in place
  float speed = 1;        // turns per second around the centre
  float pulse = 0;        // scale swing, 0..1
  engine::Vec2 scroll{};  // "_MainTex" offset per second of the object's mesh renderer
  bool spinning = true;   // false: holds still where it is

  void SetSpinning(bool on) { spinning = on; }

  void Update() override;

 private:
  float angle_ = 0;
  engine::Vec2 offset_{};
};

void RegisterSandboxTypes(engine::TypeRegistry& r);

}  // namespace quibbo::demo
