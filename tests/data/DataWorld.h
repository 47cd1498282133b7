// DataWorld: a headless world over the repository's content with the engine's asset loaders and
// the data assets' loaders, and a way to read a JSON text as if it were a data file.
#pragma once

#include <string>
#include <vector>

#include "data/DataAssets.h"
#include "data/DataReader.h"
#include "engine/EngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "support/TestWorld.h"

namespace test {

struct DataWorld {
  DataWorld() {
    engine::RegisterEngineTypes(w.world);
    quibbo::RegisterDataAssets(w->assets());
  }
  engine::AssetDatabase& assets() { return w->assets(); }

  // Reads `text` into `out` as the file "data/test.json"; the faults, each with file and place.
  template <class T>
  std::vector<std::string> ReadText(const std::string& text, T& out) {
    std::string syntax;
    const engine::Json j = engine::ParseJson(text, syntax);
    if (j.is_discarded()) return {"syntax: " + syntax};
    quibbo::DataReader r(assets(), "data/test.json");
    quibbo::Read(r, j, out);
    return r.errors();
  }

  TestWorld w;
};

}  // namespace test
