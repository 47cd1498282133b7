// Gradients: blending between keys, fixed steps, clamping, and reading one from scene data.
#include <gtest/gtest.h>

#include "engine/registry/LoadContext.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Gradient.h"
#include "engine/render/RenderFixture.h"

namespace {

using engine::Color;

// Each case names a mode and a time, and one parameterised test evaluates the same small gradient
// for all of them. Colour and alpha have separate keys, so a case can catch one being looked up
// with the other's times. The last test goes through ReadValue instead and evaluates what was read
// from JSON.
struct GradientCase {
  const char* what;
  engine::GradientMode mode;
  float t;
  Color expected;
};

class GradientEvaluate : public ::testing::TestWithParam<GradientCase> {};

TEST_P(GradientEvaluate, ColourAndAlphaAtTime) {
  const GradientCase& c = GetParam();
  engine::Gradient g;
  g.colorKeys = {{{0, 0, 1, 1}, 1}, {{1, 0, 0, 1}, 0}};  // out of order on purpose
  // Alpha is 1 up to time 0.5 and falls to 0 at time 1. At 0.75 that gives 0.5, while the colour
  // is a quarter red and three quarters blue.
  g.alphaKeys = {{1, 0.5f}, {0, 1}};
  g.mode = c.mode;
  const Color got = g.Evaluate(c.t);
  EXPECT_NEAR(got.r, c.expected.r, 1e-5) << c.what;
  EXPECT_NEAR(got.b, c.expected.b, 1e-5) << c.what;
  EXPECT_NEAR(got.a, c.expected.a, 1e-5) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GradientEvaluate,
    ::testing::Values(GradientCase{"start", engine::GradientMode::Blend, 0, {1, 0, 0, 1}},
                      GradientCase{"middle blends", engine::GradientMode::Blend, 0.5f, {0.5f, 0, 0.5f, 1}},
                      GradientCase{"alpha blends after its first key", engine::GradientMode::Blend, 0.75f, {0.25f, 0, 0.75f, 0.5f}},
                      GradientCase{"clamped past the end", engine::GradientMode::Blend, 2, {0, 0, 1, 0}},
                      GradientCase{"fixed holds the next key", engine::GradientMode::Fixed, 0.25f, {0, 0, 1, 1}}));

TEST(GradientData, ReadsFromSceneDataAsARecord) {
  test::RenderFixture f;
  engine::Gradient g;
  engine::LoadContext ctx(*f.w, f.w->types(), f.w->assets(), "test");
  engine::ReadValue(g, engine::Json::parse(R"({ "colorKeys": [ { "color": [0, 1, 0, 1], "time": 0 } ], "mode": "Fixed" })"), ctx);
  EXPECT_TRUE(ctx.errors.empty());
  ASSERT_EQ(g.colorKeys.size(), 1u);
  // Time 0.3 lies past the single key, whose colour still holds.
  EXPECT_EQ(g.Evaluate(0.3f), (Color{0, 1, 0, 1}));
  EXPECT_EQ(g.mode, engine::GradientMode::Fixed);
}

}  // namespace
