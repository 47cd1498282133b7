// QuibboAndroidMenuFix: keeps the main menu's centre panel at the reference width for the screen's
// height and gives the extra width to two side panels, half each. Checked every frame; the work
// is done only when the screen's pixel size has changed.
//
// The extra width d, from the main camera's aspect a ("at least" tests, unlike OnRatio's):
//
// | a                | d                          |
// |------------------|----------------------------|
// | a >= 2.16 − 0.01 | width − 2.16 × height      |
// | a >= 1.77 − 0.01 | width − 1.77 × height      |
// | a >= 1.33 − 0.01 | width − 1.33 × height      |
// | otherwise        | 0                          |
//
// Just below a reference (a = 2.155) d is slightly negative and so are the border widths: that
// is the rule as designed, and the centre then grows by the same amount.
#pragma once

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class RectTransform;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class QuibboAndroidMenuFix : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> leftBorder;
  engine::Ref<engine::RectTransform> rightBorder;
  engine::Ref<engine::RectTransform> center;
  engine::Vec2 screenSize{};      // pixels
  engine::Vec2 prevScreenSize{};  // pixels
  float sizeDifference = 0;       // the extra width, in units of this object's scale

  // The table above, for a screen of `width` × `height` pixels seen at aspect `aspect`.
  static float ExtraWidth(float aspect, float width, float height);

  void Update() override;
  void CheckScreenSize();
};

void RegisterQuibboAndroidMenuFix(engine::TypeRegistry& registry);

}  // namespace quibbo
