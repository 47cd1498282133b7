// ShapeData: one traceable letter, number or shape — its group, its spoken name, its pictures,
// its place on screen, its strokes in tracing order and the places of its marker characters.
//
// Shape space: strokes are in shape units, 100 per world unit, x right and y down; a point p
// lands in the world at (p.x, −p.y) × scale × 0.01 + offset.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/ShapeSpline.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"

namespace quibbo {

struct ShapeData {
  std::string tag = "Letter";   // group: "Letter", "Number" or "Shape"
  std::string shapeName;        // unique; the audio key of its spoken name, suffix of its progress key
  std::string description;      // what the pronunciation label shows
  std::shared_ptr<engine::Sprite> bgImage;  // guide picture of the first stage; the icon when `icon` is unset
  std::shared_ptr<engine::Sprite> icon;     // picker icon, optional
  float scale = 1;              // shape units become world units by scale × 0.01
  engine::Vec2 offset;          // world position of the shape's origin
  engine::Vec2 iconOffset;      // anchored position of the icon in its picker tile, UI pixels
  engine::Vec2 iconSize{200, 200};  // size of the icon in its picker tile, UI pixels
  std::vector<ShapeSpline> splines;         // the strokes, in the order the child traces them
  std::vector<engine::Vec3> markerPoints;   // marker places, shape units (z ignored)
};

}  // namespace quibbo
