// Heap allocations of a line that lengthens a point a frame, as a child's finger draws it: the
// line keeps a copy of what it drew to draw it again while it holds still, and every list on the
// way must grow its room as push_back does, not to the exact size each frame.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/LineGeometry.h"
#include "support/AllocationCounter.h"

namespace {

TEST(GrowingLine, AllocatesAFewTimesNotEveryFrame) {
  if (!bench::AllocationCountingWorks()) GTEST_SKIP() << "a sanitizer build keeps its own allocator: nothing is counted";
  constexpr int kFrames = 600;
  std::vector<engine::LinePoint> points;
  points.reserve(kFrames);  // the caller's own list is not what is measured
  engine::LineStyle style;
  style.cornerVertices = style.capVertices = 2;
  engine::DrawList list;
  engine::KeptLine kept;
  const auto before = bench::AllocationCount();
  for (int i = 0; i < kFrames; ++i) {
    const float t = static_cast<float>(i) * 0.05f;
    points.push_back({{t, std::sin(t)}, 0.2f, engine::Color::White()});
    list.Clear();
    engine::BuildLine(list, points, style, kept);
  }
  const auto allocations = bench::AllocationCount() - before;
  // Each of the lists on the way doubling its room from nothing, some ten times over 600 frames
  // (83 here); growing to the exact size, four allocations a frame.
  EXPECT_LT(allocations, 150u) << "over " << kFrames << " frames";
}

}  // namespace
