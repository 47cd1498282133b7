// UIOutline: the outline glow on a UI image. Its private material ("Custom/UIOutline") becomes
// the image's material at set-up; every frame it also gets "_AnchoredPosition", the object's
// position in canvas units from the canvas's centre:
//   ((x − cx) / sx, (y − cy) / sy, 0, 0)   (x, y) the object's world position, (cx, cy) the
//                                          canvas's, (sx, sy) the canvas's world scale
// On destruction the material goes and the image returns to the default material.
#pragma once

#include "core/vfx/OutlineBase.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace quibbo {

class UIOutline : public OutlineBase {
 public:
  engine::Ref<engine::Image> image;    // found at set-up
  engine::Ref<engine::Canvas> canvas;  // on the object or an ancestor, found at set-up

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void Initialize() override;
};

void RegisterUIOutline(engine::TypeRegistry& registry);

}  // namespace quibbo
