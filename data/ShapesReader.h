// Reading the tracing shapes asset (format: data/shapes.md). Besides the fields' own faults it
// rejects what the tracing game cannot work with: a `pointsStep` that is not above 0, a stroke
// of several anchors without length, a missing or repeated `shapeName`.
#pragma once

#include "data/DataReader.h"
#include "data/SerializedShapesData.h"

namespace quibbo {

void ReadFields(ObjectFields& f, ShapePoint& point);
void ReadFields(ObjectFields& f, ShapeSpline& spline);
void ReadFields(ObjectFields& f, ShapeData& shape);
void ReadFields(ObjectFields& f, SerializedShapesData& shapes);

// Loads SerializedShapesData from "data/shapes*.json".
void RegisterShapesLoader(engine::AssetDatabase& db);

}  // namespace quibbo
