// SerializedShapesData: all tracing content, one asset ("data/shapes.json", format in
// data/shapes.md). Within one tag, a shape's position among the shapes of that tag is its index
// everywhere in the game: picker, next and previous, first shape, background picture.
#pragma once

#include <vector>

#include "data/ShapeData.h"

namespace quibbo {

struct SerializedShapesData {
  std::vector<ShapeData> shapesData;
};

}  // namespace quibbo
