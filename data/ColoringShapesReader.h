// Reading the colouring pictures (format: data/coloring_pictures.md). Besides the fields' own
// faults it rejects a piece with fewer than three points and a picture that could never be
// finished: a piece whose colour is not in the palette.
#pragma once

#include "data/ColoringShapesData.h"
#include "data/DataReader.h"

namespace quibbo {

void ReadFields(ObjectFields& f, ColorsList& colors);
void ReadFields(ObjectFields& f, ColoringPieceData& piece);
void ReadFields(ObjectFields& f, ColoringPicture& picture);
void ReadFields(ObjectFields& f, Coloring_Shape& entry);
void ReadFields(ObjectFields& f, ColoringShapesList& list);
void ReadFields(ObjectFields& f, ColoringShapesData& data);

// Loads ColoringShapesData from "data/coloring/pictures.json" and ColoringPicture from the other
// files of "data/coloring/".
void RegisterColoringShapesLoader(engine::AssetDatabase& db);

}  // namespace quibbo
