// The tracing shapes asset.
#include "data/ShapesReader.h"

#include "data/CurveReader.h"

namespace quibbo {

namespace {
// Shorter than this, in shape units (a ten-thousandth of a world unit), is rounding: anchors that
// coincide measure a few millionths, and the fraction along them is as meaningless as at 0.
constexpr float kNoLength = 0.01f;
}  // namespace

void ReadFields(ObjectFields& f, ShapePoint& point) {
  f.Required("position", point.position)
      .Field("relativeLeftCP", point.relativeLeftCP)
      .Field("relativeRightCP", point.relativeRightCP)
      .Field("cpStyle", point.cpStyle);
}

void ReadFields(ObjectFields& f, ShapeSpline& spline) {
  int bezierSteps = ShapeSpline::bezierSteps;
  f.Field("bezierSteps", bezierSteps)
      .Field("points", spline.points)
      .Field("pointsStep", spline.pointsStep)
      .Field("pointsScale", spline.pointsScale)
      .Field("pointerLocation", spline.pointerLocation)
      .Field("scaleCurve", spline.scaleCurve);
  if (bezierSteps != ShapeSpline::bezierSteps)
    f.ErrorAt("bezierSteps", "is shared by all strokes and stays " + std::to_string(ShapeSpline::bezierSteps));
  // The trace points are laid `pointsStep` apart; at 0 or below there would be no end of them.
  if (spline.pointsStep <= 0) f.ErrorAt("pointsStep", "must be > 0");
  // The fraction along a chain without length is 0 / 0.
  if (spline.points.size() >= 2 && !(spline.bezierLength() >= kNoLength))
    f.ErrorAt("points", "a stroke of " + std::to_string(spline.points.size()) + " anchors has no length");
}

void ReadFields(ObjectFields& f, ShapeData& shape) {
  f.Field("tag", shape.tag)
      .Required("shapeName", shape.shapeName)
      .Field("description", shape.description)
      .Field("bgImage", shape.bgImage)
      .Field("icon", shape.icon)
      .Field("scale", shape.scale)
      .Field("offset", shape.offset)
      .Field("iconOffset", shape.iconOffset)
      .Field("iconSize", shape.iconSize)
      .Field("splines", shape.splines)
      .Field("markerPoints", shape.markerPoints);
}

void ReadFields(ObjectFields& f, SerializedShapesData& shapes) {
  f.Field("shapesData", shapes.shapesData);
  // The name is the shape's audio key and progress key: a repeat would share both.
  ReportRepeats(f.reader(), "shapesData", shapes.shapesData, "shapeName", [](const ShapeData& s) { return s.shapeName; });
}

void RegisterShapesLoader(engine::AssetDatabase& db) { RegisterDataLoader<SerializedShapesData>(db, {"data/shapes*.json"}); }

}  // namespace quibbo
