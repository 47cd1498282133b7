// Filled images: how much of the picture each fill method shows, and on which side.
#include <gtest/gtest.h>

#include "UiTestWorld.h"

namespace {

using engine::Image;
using engine::Vec2;

// Measures what a filled image shows from the mesh it produces, without drawing it. Each case sets
// the fill fields on a 100 × 100 image, asks for the mesh directly and sums its triangles into an
// area and a centroid. The area tells how much is shown, the centroid on which side, so a fill
// that starts at the wrong edge or turns the wrong way fails even when its share is right.
struct ImageFillCase {
  const char* name;
  Image::FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  float area;      // of the unit square
  Vec2 centroid;   // of what is shown
};

constexpr float kThird = 1.f / 3;

// A quarter turn clockwise from the top covers the upper right quarter: area 0.25, centroid (0.75,
// 0.75). Half of a quarter turn is a triangle, here (0, 0), (0, 1), (1, 1), whose centroid is the
// mean of its corners, (1/3, 2/3).
const ImageFillCase kFills[] = {
    {"horizontal from the left", Image::FillMethod::Horizontal, 0, true, 0.3f, 0.3f, {0.15f, 0.5f}},
    {"horizontal from the right", Image::FillMethod::Horizontal, 1, true, 0.3f, 0.3f, {0.85f, 0.5f}},
    {"vertical from the top", Image::FillMethod::Vertical, 1, true, 0.5f, 0.5f, {0.5f, 0.75f}},
    {"full turn from the top, a quarter", Image::FillMethod::Radial360, 2, true, 0.25f, 0.25f, {0.75f, 0.75f}},
    {"full turn from the top, a quarter back", Image::FillMethod::Radial360, 2, false, 0.25f, 0.25f, {0.25f, 0.75f}},
    {"full turn from the bottom, half", Image::FillMethod::Radial360, 0, true, 0.5f, 0.5f, {0.25f, 0.5f}},
    {"full turn, all of it", Image::FillMethod::Radial360, 1, true, 1, 1, {0.5f, 0.5f}},
    {"half turn about the bottom, half", Image::FillMethod::Radial180, 0, true, 0.5f, 0.5f, {0.25f, 0.5f}},
    {"half turn about the left, half back", Image::FillMethod::Radial180, 1, false, 0.5f, 0.5f, {0.5f, 0.25f}},
    {"quarter turn about the bottom left, half", Image::FillMethod::Radial90, 0, true, 0.5f, 0.5f, {kThird, 2 * kThird}},
    {"quarter turn about the top right, half back", Image::FillMethod::Radial90, 2, false, 0.5f, 0.5f, {kThird, 2 * kThird}},
    {"nothing", Image::FillMethod::Radial360, 0, true, 0, 0, {0, 0}},
};

class ImageFill : public ::testing::TestWithParam<ImageFillCase> {};

TEST_P(ImageFill, ShowsTheRightShareOnTheRightSide) {
  const ImageFillCase& c = GetParam();
  test::UiTestWorld w;
  Image* image = w.MakeGraphic(nullptr, "image", {}, {100, 100});
  image->rectTransform().SetPivot({0, 0});  // local space = the unit square × 100
  image->type = Image::Type::Filled;
  image->fillMethod = c.method;
  image->fillOrigin = c.origin;
  image->fillClockwise = c.clockwise;
  image->fillAmount = c.amount;
  engine::UiMesh mesh;
  image->OnPopulateMesh(mesh);
  float area = 0;
  Vec2 weighted{};
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec2 a = mesh.vertices[mesh.indices[i]].position / 100, b = mesh.vertices[mesh.indices[i + 1]].position / 100,
               d = mesh.vertices[mesh.indices[i + 2]].position / 100;
    // Half the cross product of two edges; the absolute value makes the winding order irrelevant.
    const float t = std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
    area += t;
    // The triangle's centroid times its area; dividing the sum by the total area gives the
    // centroid of the whole.
    weighted += (a + b + d) * (t / 3);
  }
  EXPECT_NEAR(area, c.area, 1e-4f);
  // The empty fill has no centroid, and dividing by its area would give NaN.
  if (area > 0) {
    EXPECT_NEAR(weighted.x / area, c.centroid.x, 1e-3f);
    EXPECT_NEAR(weighted.y / area, c.centroid.y, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageFill, ::testing::ValuesIn(kFills), test::CaseName());

}  // namespace
