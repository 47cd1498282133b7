// The tracing shapes file: fields to records with their defaults, and the faults it is refused for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "data/ShapesReader.h"
#include "data/DataWorld.h"

namespace {

using engine::Vec2;
using quibbo::SerializedShapesData;

// Puts shapes JSON through the reader in two ways: as text given to DataWorld::ReadText, which
// returns the faults as a list, and as a file loaded through the asset database, which returns one
// error string and logs the rest. The valid text pins down how fields and defaults reach the
// records. The table of broken texts pins down the whole wording of each fault, from file name and
// place to reason. googletest builds the fixture anew for each test, so no DataWorld is shared;
// the last test also sets up its own world over a temporary directory.
class ShapesReader : public ::testing::Test {
 protected:
  test::DataWorld d;
};

TEST_F(ShapesReader, FillsRecordsAndLeavesAbsentFieldsAtTheirDefaults) {
  SerializedShapesData shapes;
  // The text holds a // comment line and must still read without faults, so the reader has to
  // accept such comments in its JSON.
  const auto errors = d.ReadText(R"({ "shapesData": [
      // a dot and a curve; everything else by default
      { "shapeName": "t_dot", "bgImage": "art/tracing/guides/t_upper_a.svg",
        "splines": [ { "points": [ { "position": [1, 2] } ] },
                     { "points": [ { "position": [0, 0], "relativeRightCP": [10, 0] },
                                   { "position": [30, 0], "relativeLeftCP": [-10, 0], "cpStyle": 2 } ],
                       "pointsStep": 12.5, "pointerLocation": 0.5,
                       "scaleCurve": { "keys": [ { "time": 0, "value": 2 }, { "time": 1, "value": 0.5 } ] } } ],
        "markerPoints": [[-5, 6, 0]] },
      { "tag": "Number", "shapeName": "t_number_1", "scale": 0.8, "offset": [1, -0.5], "iconSize": [150, 160] } ] })",
                                 shapes);
  // The streamed operand is evaluated only when the assertion fails, so front() is not reached
  // while the list is empty.
  ASSERT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(shapes.shapesData.size(), 2u);
  const auto& dot = shapes.shapesData[0];
  EXPECT_EQ(dot.tag, "Letter");
  EXPECT_EQ(dot.scale, 1);
  EXPECT_EQ(dot.iconSize, Vec2(200, 200));
  ASSERT_TRUE(dot.bgImage);
  EXPECT_EQ(dot.bgImage->path, "art/tracing/guides/t_upper_a.svg");
  EXPECT_FALSE(dot.icon);
  ASSERT_EQ(dot.splines.size(), 2u);
  EXPECT_EQ(dot.splines[0].points[0].position, Vec2(1, 2));
  // The first stroke gives neither pointsStep nor scaleCurve, so it falls back to 20 and to a
  // curve that is 1 throughout.
  EXPECT_EQ(dot.splines[0].pointsStep, 20);
  EXPECT_EQ(dot.splines[0].scaleCurve.Evaluate(0.5f), 1);
  const auto& curve = dot.splines[1];
  EXPECT_EQ(curve.points[1].cpStyle, 2);
  // The handle is stored relative to its anchor: 30 − 10 = 20.
  EXPECT_EQ(curve.points[1].leftCP(), Vec2(20, 0));
  EXPECT_EQ(curve.pointsStep, 12.5f);
  EXPECT_EQ(curve.pointsScale, 20);
  EXPECT_EQ(curve.scaleCurve.Evaluate(1), 0.5f);
  // Handles of 10 on a 30-unit segment sit at its thirds, so the curve is a straight line of
  // length 30.
  EXPECT_NEAR(curve.bezierLength(), 30, 1e-3);
  // Marker points take three numbers where anchors take two. at() throws on an empty list, which
  // fails the test instead of reading out of bounds.
  EXPECT_EQ(dot.markerPoints.at(0), engine::Vec3(-5, 6, 0));
  const auto& one = shapes.shapesData[1];
  EXPECT_EQ(one.tag, "Number");
  EXPECT_EQ(one.offset, Vec2(1, -0.5f));
  EXPECT_EQ(one.iconSize, Vec2(150, 160));
  EXPECT_TRUE(one.splines.empty());
}

TEST_F(ShapesReader, BrokenFilesNameTheFileThePlaceAndTheFault) {
  // Two anchors 30 units apart give the stroke a length, so the negative pointsStep case has the
  // step as its one fault.
  const std::string line = R"({ "position": [0, 0], "relativeRightCP": [10, 0] }, { "position": [30, 0] })";
  struct Case { const char* name; std::string text; std::string message; };
  // Each text carries a single fault, since the loop accepts exactly one error. The stroke without
  // length comes after an empty stroke {}, which passes without a fault and moves the reported
  // place to splines/1. The repeated name has "b" between its two uses, so the check has to look
  // further back than the previous record, and the message points to the first use.
  const Case cases[] = {
      {"zero pointsStep", R"({ "shapesData": [ { "shapeName": "a", "splines": [ { "pointsStep": 0 } ] } ] })",
       "data/test.json: /shapesData/0/splines/0/pointsStep: must be > 0"},
      {"negative pointsStep", R"({ "shapesData": [ { "shapeName": "a", "splines": [ { "points": [)" + line + R"(], "pointsStep": -4 } ] } ] })",
       "data/test.json: /shapesData/0/splines/0/pointsStep: must be > 0"},
      {"several anchors, no length",
       R"({ "shapesData": [ { "shapeName": "a", "splines": [ {}, { "points": [ { "position": [5, 5] }, { "position": [5, 5] }, { "position": [5, 5] } ] } ] } ] })",
       "data/test.json: /shapesData/0/splines/1/points: a stroke of 3 anchors has no length"},
      {"repeated shapeName", R"({ "shapesData": [ { "shapeName": "a" }, { "shapeName": "b" }, { "shapeName": "a" } ] })",
       "data/test.json: /shapesData/2/shapeName: \"a\" is already the shapeName of /shapesData/0"},
      {"missing shapeName", R"({ "shapesData": [ { "tag": "Shape" } ] })", "data/test.json: /shapesData/0/shapeName: missing"},
      {"empty shapeName", R"({ "shapesData": [ { "shapeName": "" } ] })", "data/test.json: /shapesData/0/shapeName: must not be empty"},
      {"unknown field", R"({ "shapesData": [ { "shapeName": "a", "sclae": 2 } ] })", "data/test.json: /shapesData/0/sclae: unknown field"},
      {"anchor without position", R"({ "shapesData": [ { "shapeName": "a", "splines": [ { "points": [ {} ] } ] } ] })",
       "data/test.json: /shapesData/0/splines/0/points/0/position: missing"},
      {"point of three numbers", R"({ "shapesData": [ { "shapeName": "a", "offset": [1, 2, 3] } ] })",
       "data/test.json: /shapesData/0/offset: expected an array of 2 numbers"},
      {"text for a number", R"({ "shapesData": [ { "shapeName": "a", "scale": "big" } ] })",
       "data/test.json: /shapesData/0/scale: expected a number, found a string"},
      {"a per-stroke bezierSteps", R"({ "shapesData": [ { "shapeName": "a", "splines": [ { "bezierSteps": 8 } ] } ] })",
       "data/test.json: /shapesData/0/splines/0/bezierSteps: is shared by all strokes and stays 20"},
      {"a curve key of text", R"({ "shapesData": [ { "shapeName": "a", "splines": [ { "scaleCurve": { "keys": [ { "time": "x" } ] } } ] } ] })",
       "data/test.json: /shapesData/0/splines/0/scaleCurve/keys/0/time: expected a number, found a string"},
      {"not a list", R"({ "shapesData": { "shapeName": "a" } })", "data/test.json: /shapesData: expected an array"},
      {"not an object", R"([1, 2])", "data/test.json: expected an object"},
  };
  for (const Case& c : cases) {
    SerializedShapesData shapes;
    const auto errors = d.ReadText(c.text, shapes);
    // The count may be wrong because the list is empty, so the message tests for that before it
    // calls front().
    ASSERT_EQ(errors.size(), 1u) << c.name << (errors.empty() ? "" : ": " + errors.front());
    // The whole message is compared, so a change in wording, place or file name in the reader has
    // to be made in the table as well.
    EXPECT_EQ(errors.front(), c.message) << c.name;
  }
}

// Through the asset database: a broken file is no asset, its first fault comes back with the
// path, and every other fault is logged.
TEST_F(ShapesReader, ABrokenFileLoadsAsNothingAndReportsEveryFault) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // files.
  const auto dir = std::filesystem::temp_directory_path() / ("quibbo_shapes_" + std::to_string(::getpid()));
  // An ofstream creates no directories, so the data folder has to exist before the file is
  // written.
  std::filesystem::create_directories(dir / "data");
  // Two faults are planted, a zero step in record 0 and a repeated name in record 1. The temporary
  // stream closes at the end of the statement, so the text is on disk before Load reads it.
  std::ofstream(dir / "data/shapes.json") << R"({ "shapesData": [ { "shapeName": "a", "splines": [ { "pointsStep": 0 } ] },
                                                                 { "shapeName": "a" } ] })";
  test::TestWorld w(1, dir);
  // This world is a plain TestWorld over the temporary directory, so the test registers the data
  // assets itself before it loads.
  quibbo::RegisterDataAssets(w->assets());
  test::LogCapture log;
  std::string error;
  EXPECT_FALSE(w->assets().Load<SerializedShapesData>("data/shapes.json", &error));
  // With two faults found, the first becomes the error and "1 more" counts the other. The log must
  // then hold just that second one, so no fault is reported twice.
  EXPECT_EQ(error, "data/shapes.json: /shapesData/0/splines/0/pointsStep: must be > 0 (and 1 more faults, logged)");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"data/shapes.json: /shapesData/1/shapeName: \"a\" is already the shapeName of /shapesData/0"}));
  std::filesystem::remove_all(dir);
}

}  // namespace
