// SpriteFillValue: feeds the fill-range parameters to the shader every frame — on a world
// renderer through its own override block (its shared material stays as it is), otherwise into
// its UI graphic's material. Only u in [_HorizontalFrom, _HorizontalTo] and v in
// [_VerticalFrom, _VerticalTo] of the picture are drawn.
#pragma once

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"

namespace engine {
class Graphic;
class Renderer;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class SpriteFillValue : public engine::Behaviour {
 public:
  engine::Vec2 horizontalFillValue{0, 1};  // x: from, y: to
  engine::Vec2 verticalFillValue{0, 1};
  engine::Ref<engine::Renderer> renderer;  // found at creation; may be absent
  engine::Ref<engine::Graphic> graphic;    // found at creation; may be absent

  void Awake() override;
  void Update() override;

  // (value, 1 − value): a band that closes in from both ends.
  void SetHorizontalFill(float value);
  void SetVerticalFill(float value);
  void SetVerticalTo(float value);

 private:
  engine::MaterialProperties block_;  // the renderer's block, copied into storage kept frame to frame
};

void RegisterSpriteFillValue(engine::TypeRegistry& registry);

}  // namespace quibbo
