// The fill-range feeder.
#include "core/ui/display/SpriteFillValue.h"

#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Graphic.h"
#include "engine/render/Renderer.h"

namespace quibbo {

namespace {
// Sends two fill ranges to the shader as four float parameters. The setters only change the stored
// ranges; Update writes them out each frame, so a change shows at the next Update. Awake looks up
// both possible outputs, and WriteFill serves either one.
void WriteFill(engine::MaterialProperties& target, engine::Vec2 horizontal, engine::Vec2 vertical) {
  target.SetFloat("_HorizontalFrom", horizontal.x);
  target.SetFloat("_HorizontalTo", horizontal.y);
  target.SetFloat("_VerticalFrom", vertical.x);
  target.SetFloat("_VerticalTo", vertical.y);
}
}  // namespace

void SpriteFillValue::Awake() {
  renderer = gameObject().GetComponent<engine::Renderer>();
  graphic = gameObject().GetComponent<engine::Graphic>();
}

void SpriteFillValue::Update() {
  // The renderer takes precedence: an object with both components has only its renderer fed.
  if (renderer) {
    // The current block is read first, so that writing it back keeps properties set by other code.
    renderer->GetPropertyBlock(block_);
    WriteFill(block_, horizontalFillValue, verticalFillValue);
    renderer->SetPropertyBlock(block_);
  } else if (graphic) {
    // A graphic drawn with the default material gets one of its own to carry the parameters.
    if (!graphic->material()) graphic->SetMaterial(engine::Material::Create("UI/Default"));
    WriteFill(*graphic->material(), horizontalFillValue, verticalFillValue);
  }
}

// A value of 0.25 leaves the band from 0.25 to 0.75; 0 shows the full width, and at 0.5 both ends
// meet.
void SpriteFillValue::SetHorizontalFill(float value) { horizontalFillValue = {value, 1 - value}; }
void SpriteFillValue::SetVerticalFill(float value) { verticalFillValue = {value, 1 - value}; }
// Moves only the upper end; the lower end keeps its last value.
void SpriteFillValue::SetVerticalTo(float value) { verticalFillValue.y = value; }

void RegisterSpriteFillValue(engine::TypeRegistry& r) {
  r.Component<SpriteFillValue>("SpriteFillValue")
      .Field("horizontalFillValue", &SpriteFillValue::horizontalFillValue)
      .Field("verticalFillValue", &SpriteFillValue::verticalFillValue)
      .Method("SetHorizontalFill", &SpriteFillValue::SetHorizontalFill)
      .Method("SetVerticalFill", &SpriteFillValue::SetVerticalFill)
      .Method("SetVerticalTo", &SpriteFillValue::SetVerticalTo);
}

}  // namespace quibbo
