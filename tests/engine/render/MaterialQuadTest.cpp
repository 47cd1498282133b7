// The named material effects as geometry: radial "_Progress", fill ranges, "_MainTex" offset,
// the outline's silhouette pass.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Texture.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialQuad.h"

namespace {

// A unit quad is drawn through DrawMaterialQuad into a list, and the list is measured instead of
// any pixels. Area sums the triangles of the picture itself, so the result is directly the share
// of the quad that a material leaves visible. Tests that need more than the share pass their own
// list to Area and then look at its vertices or batches.
constexpr float kPi = 3.14159265f;

// Covered area of a unit quad at the origin drawn with `m`.
float Area(const engine::Material* m, const engine::MaterialProperties* block = nullptr, engine::DrawList* out = nullptr) {
  // A caller's list is filled when given, so it can be inspected afterwards; otherwise the
  // geometry is dropped with this local one.
  engine::DrawList local;
  engine::DrawList& list = out ? *out : local;
  engine::MaterialQuad q;
  q.axisX = {1, 0};
  q.axisY = {0, 1};
  q.texture = engine::Texture::White().get();
  engine::DrawMaterialQuad(list, q, m, block);
  float area = 0;
  const auto& v = list.vertices();
  const auto& idx = list.indices();
  for (const auto& b : list.batches()) {
    // The silhouette is an extra pass besides the picture, and counting it would add its area to
    // the share.
    if (b.silhouette) continue;
    for (std::size_t i = b.firstIndex; i < b.firstIndex + b.indexCount; i += 3) {
      const SDL_FPoint a = v[static_cast<std::size_t>(idx[i])].position, c = v[static_cast<std::size_t>(idx[i + 1])].position,
                       d = v[static_cast<std::size_t>(idx[i + 2])].position;
      // Half the cross product of two edges. The absolute value makes the winding irrelevant, but
      // overlapping triangles would count twice.
      area += std::fabs((c.x - a.x) * (d.y - a.y) - (d.x - a.x) * (c.y - a.y)) * 0.5f;
    }
  }
  return area;
}

struct FillCase {
  const char* what;
  const char* name;
  float value;
  float area;
};

class Fills : public ::testing::TestWithParam<FillCase> {};

TEST_P(Fills, CoverTheExpectedShareOfThePicture) {
  const FillCase& c = GetParam();
  engine::Material m;
  m.SetFloat(c.name, c.value);
  EXPECT_NEAR(Area(&m), c.area, 1e-3) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Parameters, Fills,
                         ::testing::Values(FillCase{"no progress drawn", "_Progress", 0, 0},
                                           FillCase{"a quarter turn", "_Progress", kPi / 2, 0.25f},
                                           FillCase{"half", "_Progress", kPi, 0.5f},
                                           FillCase{"three quarters", "_Progress", 1.5f * kPi, 0.75f},
                                           FillCase{"full and beyond", "_Progress", 7, 1},
                                           FillCase{"horizontal from", "_HorizontalFrom", 0.25f, 0.75f},
                                           FillCase{"vertical to", "_VerticalTo", 0.4f, 0.4f}));

TEST(Fills, RadialFillStartsAtTwelveOClockGoingClockwise) {
  engine::Material m;
  m.SetFloat("_Progress", kPi / 2);
  engine::DrawList list;
  Area(&m, nullptr, &list);
  for (const SDL_Vertex& v : list.vertices()) {  // the top-right quarter only
    // The quad's centre is (0.5, 0.5) and y points up, so the first quarter clockwise from the top
    // has both coordinates at or above 0.5.
    EXPECT_GE(v.position.x, 0.5f - 1e-4f);
    EXPECT_GE(v.position.y, 0.5f - 1e-4f);
  }
}

TEST(Fills, ARenderersOverrideBlockWinsOverTheSharedMaterial) {
  engine::Material m;
  m.SetFloat("_VerticalFrom", 0.5f);
  engine::MaterialProperties block;
  block.SetFloat("_VerticalFrom", 0.25f);
  // From 0.25 up leaves 0.75; the material's own 0.5 would leave only half.
  EXPECT_NEAR(Area(&m, &block), 0.75f, 1e-4);
  EXPECT_FLOAT_EQ(m.GetFloat("_VerticalFrom"), 0.5f);
}

TEST(TextureScroll, OffsetShiftsTheTextureAndKeepsItInOneRepeat) {
  engine::Material m;
  m.SetTextureOffset("_MainTex", {0.5f, 0});
  engine::DrawList list;
  EXPECT_NEAR(Area(&m, nullptr, &list), 1, 1e-4);
  // Shifted by 0.5, the texture coordinate would run from 0.5 to 1.5. Cutting at 1 lets both
  // pieces stay within 0 to 1, at the cost of more than the plain quad's two triangles.
  EXPECT_GT(list.triangleCount(), 2u);  // cut where the texture repeats
  for (const SDL_Vertex& v : list.vertices()) {
    EXPECT_GE(v.tex_coord.x, -1e-4f);
    EXPECT_LE(v.tex_coord.x, 1 + 1e-4f);
  }
}

TEST(Outline, DrawsTheSilhouetteBehindThePictureOnlyWhenLit) {
  auto outline = engine::Material::Create("Custom/HSVRangeOutlineShader");
  outline->SetFloat("_Intensity", 1);
  engine::DrawList list;
  Area(outline.get(), nullptr, &list);
  // Batches are drawn in order, so the silhouette has to come first for the picture to cover it.
  ASSERT_EQ(list.batches().size(), 2u);
  EXPECT_TRUE(list.batches()[0].silhouette);
  EXPECT_FALSE(list.batches()[1].silhouette);
  outline->SetFloat("_Intensity", 0);
  // A new list, since the first one still holds its two batches.
  engine::DrawList dark;
  Area(outline.get(), nullptr, &dark);
  EXPECT_EQ(dark.batches().size(), 1u);
}

}  // namespace
