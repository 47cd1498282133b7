// ColoringShapesData: the colouring game's pictures, in the order the game steps through them,
// and the records of one picture — its palette and its pieces, each a polygon with the colour it
// wants, where its dot sits and its depth layer. Read from "data/coloring/pictures.json" and
// "data/coloring/<name>.json" (format: data/coloring_pictures.md).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"

namespace quibbo {

// A palette. Unedited, it offers red, green and blue.
struct ColorsList {
  std::vector<engine::Color> list{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
};

struct ColoringPieceData {
  std::vector<engine::Vec2> polygon;  // world units, y up, from the picture's origin; counter-clockwise
  engine::Color color{1, 1, 1, 1};    // the colour the piece wants
  engine::Vec3 markerLocation{};      // where its dot sits (x, y)
  int zOffset = 0;                    // depth layer: higher is in front
};

// One picture: what the game builds a ColoringShape from.
struct ColoringPicture {
  std::string shapeName = "Shape";
  ColorsList colors;
  std::vector<ColoringPieceData> pieces;
  std::shared_ptr<engine::Sprite> outlineSprite;  // the lines, drawn over the pieces
  std::shared_ptr<engine::Sprite> resultSprite;   // the finished picture; nothing reads it
};

struct Coloring_Shape {
  std::string _name;                        // authoring label
  std::shared_ptr<ColoringPicture> shape;   // the picture
  std::shared_ptr<engine::Sprite> resultSprite;
};

struct ColoringShapesList {
  std::vector<Coloring_Shape> list;
};

struct ColoringShapesData {
  ColoringShapesList shapes;
};

// The game's rule for two colours being the same: the squared differences of r, g, b and a sum
// to less than 1e-10.
bool SameColor(engine::Color a, engine::Color b);

}  // namespace quibbo
