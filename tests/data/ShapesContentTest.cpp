// The repository's tracing shapes: the file loads, and keeps the rules the tracing game relies on.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/DataWorld.h"
#include "data/SerializedShapesData.h"

namespace {

using quibbo::SerializedShapesData;
using quibbo::ShapeSpline;

// The trace points the tracing screen lays along a stroke: from the first anchor every
// `pointsStep` while within the length, each with radius pointsScale × scaleCurve(fraction).
// Shape units; the world scale multiplies positions and radii alike, so overlap does not change.
struct TracePoint {
  engine::Vec2 position;
  float radius;
};
std::vector<TracePoint> TracePoints(const ShapeSpline& s) {
  std::vector<TracePoint> out;
  const float length = s.bezierLength();
  for (float d = 0; d <= length; d += s.pointsStep) {
    const float t = length > 0 ? d / length : 0;
    out.push_back({s.PointOnSpline(t), s.pointsScale * s.scaleCurve.Evaluate(t)});
    if (length <= 0) break;
  }
  return out;
}

// One load for the suite: the guide pictures are rasterised as the file is read.
class ShapesContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    d = new test::DataWorld;
    shapes = d->assets().Load<SerializedShapesData>("data/shapes.json", &error).get();
  }
  static void TearDownTestSuite() {
    delete d;
    d = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(shapes) << error; }
  static inline test::DataWorld* d = nullptr;
  static inline const SerializedShapesData* shapes = nullptr;
  static inline std::string error;
};

TEST_F(ShapesContent, NamesAreUniqueAndEveryGroupHasShapes) {
  std::set<std::string> names;
  std::map<std::string, int> groups = {{"Letter", 0}, {"Number", 0}, {"Shape", 0}};
  for (const auto& shape : shapes->shapesData) {
    EXPECT_TRUE(names.insert(shape.shapeName).second) << shape.shapeName << " twice";
    ASSERT_TRUE(groups.count(shape.tag)) << shape.shapeName << ": unknown group " << shape.tag;
    ++groups[shape.tag];
    EXPECT_TRUE(shape.bgImage && !shape.bgImage->isPlaceholder()) << shape.shapeName << ": guide picture";
    EXPECT_FALSE(shape.splines.empty()) << shape.shapeName;
  }
  for (const auto& [group, count] : groups) EXPECT_GT(count, 0) << group;
}

TEST_F(ShapesContent, StrokesHaveLengthAStepAndOverlappingTracePoints) {
  for (const auto& shape : shapes->shapesData) {
    for (std::size_t k = 0; k < shape.splines.size(); ++k) {
      const ShapeSpline& s = shape.splines[k];
      const std::string where = shape.shapeName + " stroke " + std::to_string(k);
      ASSERT_FALSE(s.points.empty()) << where;
      EXPECT_GT(s.pointsStep, 0) << where;
      if (s.points.size() >= 2) {
        EXPECT_GT(s.bezierLength(), 0) << where;
      }
      const auto trace = TracePoints(s);
      for (std::size_t i = 0; i + 1 < trace.size(); ++i) {
        const float gap = engine::Vec2::Distance(trace[i].position, trace[i + 1].position) - trace[i].radius - trace[i + 1].radius;
        EXPECT_LT(gap, 0) << where << ": trace points " << i << " and " << i + 1 << " leave a gap a finger slips through";
      }
    }
  }
}

}  // namespace
