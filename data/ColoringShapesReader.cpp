// The colouring pictures and their list.
#include "data/ColoringShapesReader.h"

namespace quibbo {

// Fills the colouring records from JSON, one ReadFields overload per record, each nested record
// being reached through its parent's field calls. A picture's palette and pieces are read first
// and then compared with SameColor. That test sums squares, so a step of 1/255 in one channel
// gives about 0.000015 and already counts as a different colour.
bool SameColor(engine::Color a, engine::Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

void ReadFields(ObjectFields& f, ColorsList& colors) { f.Field("list", colors.list); }

void ReadFields(ObjectFields& f, ColoringPieceData& piece) {
  f.Required("polygon", piece.polygon).Required("color", piece.color).Field("markerLocation", piece.markerLocation)
      .Field("zOffset", piece.zOffset);
  // A missing polygon has been reported by Required, so the count is checked only when the field
  // is there.
  if (f.Has("polygon") && piece.polygon.size() < 3) f.ErrorAt("polygon", "needs at least 3 points");
}

void ReadFields(ObjectFields& f, ColoringPicture& picture) {
  // Without a colors field the palette stays red, green and blue, and the pieces are checked
  // against those three.
  f.Required("shapeName", picture.shapeName).Field("colors", picture.colors).Required("pieces", picture.pieces)
      .Field("outlineSprite", picture.outlineSprite).Field("resultSprite", picture.resultSprite);
  // A piece whose colour no palette button offers can never be filled, nor the picture finished.
  DataReader::At at(f.reader(), "pieces");
  for (std::size_t i = 0; i < picture.pieces.size(); ++i) {
    bool offered = false;
    for (const engine::Color& c : picture.colors.list) offered = offered || SameColor(c, picture.pieces[i].color);
    if (offered) continue;
    // The two nested places make the fault point at, for example, /pieces/2/color.
    DataReader::At element(f.reader(), i);
    DataReader::At color(f.reader(), "color");
    f.reader().Error("is not in the picture's colors, so the piece could never be filled");
  }
}

void ReadFields(ObjectFields& f, Coloring_Shape& entry) {
  f.Field("_name", entry._name).Required("shape", entry.shape).Field("resultSprite", entry.resultSprite);
}

void ReadFields(ObjectFields& f, ColoringShapesList& list) { f.Field("list", list.list); }

void ReadFields(ObjectFields& f, ColoringShapesData& data) { f.Field("shapes", data.shapes); }

void RegisterColoringShapesLoader(engine::AssetDatabase& db) {
  RegisterDataLoader<ColoringShapesData>(db, {"data/coloring/pictures.json"});
  RegisterDataLoader<ColoringPicture>(db, {"data/coloring/*.json"});
}

}  // namespace quibbo
