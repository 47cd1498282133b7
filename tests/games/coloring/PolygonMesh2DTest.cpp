// Ear clipping of piece outlines: every outline is cut into triangles that cover it exactly.
#include <gtest/gtest.h>

#include <cmath>

#include "games/coloring/PolygonMesh2D.h"

namespace {

using engine::Vec2;

float Area(const std::vector<Vec2>& p) {
  float a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
  return a / 2;
}

// Sum of the unsigned triangle areas; equal to the outline's area only if nothing overlaps or
// is left out.
float Covered(const std::vector<Vec2>& p, const std::vector<int>& t) {
  float sum = 0;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3)
    sum += std::abs(Area({p[static_cast<std::size_t>(t[i])], p[static_cast<std::size_t>(t[i + 1])],
                          p[static_cast<std::size_t>(t[i + 2])]}));
  return sum;
}

TEST(PolygonMesh2D, TriangulatesSimpleOutlinesOfEitherWindingExactly) {
  struct Case { const char* name; std::vector<Vec2> points; };
  const Case cases[] = {
      {"triangle", {{0, 0}, {1, 0}, {0, 1}}},
      {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
      {"clockwise square", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}},
      {"L, concave", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}},
      {"comb", {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
      {"points along an edge", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto triangles = quibbo::PolygonMesh2D::Triangulate(c.points);
    EXPECT_EQ(triangles.size(), 3 * (c.points.size() - 2));
    EXPECT_NEAR(Covered(c.points, triangles), std::abs(Area(c.points)), 1e-4);
  }
}

TEST(PolygonMesh2D, ShiftsIndicesAndGivesNothingForLessThanATriangle) {
  const auto shifted = quibbo::PolygonMesh2D::Triangulate({{0, 0}, {1, 0}, {0, 1}}, 7);
  EXPECT_EQ(shifted, (std::vector<int>{7, 8, 9}));
  EXPECT_TRUE(quibbo::PolygonMesh2D::Triangulate({{0, 0}, {1, 0}}).empty());
  // Flat: cut as far as it goes, and no endless loop.
  (void)quibbo::PolygonMesh2D::Triangulate({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
}

}  // namespace
