// The main menu's width fix.
#include "core/ui/display/QuibboAndroidMenuFix.h"

#include "core/ui/display/OnRatio.h"
#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace quibbo {

float QuibboAndroidMenuFix::ExtraWidth(float a, float width, float height) {
  for (float reference : {OnRatio::iphonexRatio, OnRatio::iphoneRatio, OnRatio::ipadRatio})
    if (a >= reference - OnRatio::ratioThreshold) return width - reference * height;
  return 0;
}

void QuibboAndroidMenuFix::Update() { CheckScreenSize(); }

void QuibboAndroidMenuFix::CheckScreenSize() {
  if (!leftBorder || !rightBorder || !center) return;
  screenSize = world().input().screenSize();
  if (screenSize == prevScreenSize) return;
  const engine::Camera* camera = engine::Camera::MainOf(world());
  const float scaleX = transform().localScale().x;
  // Without a camera there is no aspect to read; a zero scale (a canvas fitted to an empty
  // window) has no width to divide into. Both wait for the next frame.
  if (!camera || scaleX == 0) return;
  const float d = ExtraWidth(camera->aspect(), screenSize.x, screenSize.y);
  sizeDifference = d / scaleX;
  prevScreenSize = screenSize;
  const float half = sizeDifference * 0.5f;
  leftBorder->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, half);
  rightBorder->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, half);
  center->SetOffsetMin({half, center->offsetMin().y});
  center->SetOffsetMax({-half, center->offsetMax().y});
}

void RegisterQuibboAndroidMenuFix(engine::TypeRegistry& r) {
  r.Component<QuibboAndroidMenuFix>("QuibboAndroidMenuFix")
      .Field("leftBorder", &QuibboAndroidMenuFix::leftBorder)
      .Field("rightBorder", &QuibboAndroidMenuFix::rightBorder)
      .Field("center", &QuibboAndroidMenuFix::center)
      .Method("CheckScreenSize", &QuibboAndroidMenuFix::CheckScreenSize);
}

}  // namespace quibbo
