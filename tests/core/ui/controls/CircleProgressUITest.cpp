// CircleProgressUI: the arc angle from the value, a private material per display, Animate.
#include <gtest/gtest.h>

#include <numbers>

#include "core/tween/ValueTween.h"
#include "core/ui/controls/CircleProgressUI.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "core/ui/ScreenTestWorld.h"

namespace {

using quibbo::CircleProgressUI;
// The material takes the arc as an angle in radians, so a value from 0 to 1 maps to 0 to 2π.
constexpr float kPi = std::numbers::pi_v<float>;

// The second ring has no value and no tween; it is there to show that two displays do not share a
// material.
constexpr const char* kRings = R"({ "objects": [
  { "name": "Ring", "components": [ { "type": "Image" }, { "type": "ValueTween" },
      { "type": "CircleProgressUI", "value": 0.25 } ] },
  { "name": "Other", "components": [ { "type": "Image" }, { "type": "CircleProgressUI" } ] } ] })";

struct Rings : ::testing::Test {
  test::ScreenTestWorld s;
  CircleProgressUI* ring = nullptr;
  void SetUp() override {
    s.Build(kRings);
    ring = s.Get<CircleProgressUI>("Ring");
    auto* tween = s.Get<quibbo::ValueTween>("Ring");
    // Animate moves the tween, and this listener carries each step back into the ring. Without it
    // the ring's value would stand still while the tween ran.
    tween->onProgress.AddListener([this](float v) { ring->SetValue(v); });  // as scene data binds it
  }
  // The fallback of −1 lies outside the range of arc angles, so a property that was never set
  // cannot pass for an empty arc.
  float Progress() const { return ring->material->GetFloat("_Progress", -1); }
};

// A value of 0.25 becomes 0.25 × 2π = π / 2. With a shared material, the last ring to write would
// set the arc of both. Assigning the field directly is enough, as the next frame brings it into
// the material.
TEST_F(Rings, TheArcFollowsTheValueThroughAPrivateMaterial) {
  s.w.Step();
  EXPECT_FLOAT_EQ(Progress(), kPi / 2);
  auto* other = s.Get<CircleProgressUI>("Other");
  EXPECT_NE(ring->material, other->material);
  EXPECT_EQ(s.Get<engine::Image>("Ring")->material(), ring->material);
  ring->value = 1;
  s.w.Step();
  EXPECT_FLOAT_EQ(Progress(), 2 * kPi);
}

// The arguments are start, end and seconds. Ten frames of 0.1 s are half of the 2 s, so the value
// is 0.5; one more frame makes it 0.55.
TEST_F(Rings, Animate) {
  s.w.Step();
  ring->Animate(0, 1, 2);
  s.w.Step(10);  // 1 s of 2
  EXPECT_NEAR(ring->value, 0.5f, 1e-4f);
  s.w.Step();
  EXPECT_NEAR(Progress(), 0.55f * 2 * kPi, 1e-3f) << "the material follows a frame behind the tween at most";

  ring->Animate(0.2f);  // from where it stands (0.55 of the way to 1), over the same 2 s
  auto* tween = s.Get<quibbo::ValueTween>("Ring");
  // No frame has passed since the call, so these are the settings Animate wrote: the start comes
  // from the ring's current value, and the omitted duration keeps the earlier 2 s.
  EXPECT_NEAR(tween->from, 0.55f, 1e-4f);
  EXPECT_FLOAT_EQ(tween->to, 0.2f);
  EXPECT_FLOAT_EQ(tween->playbackTime, 2);
}

}  // namespace
