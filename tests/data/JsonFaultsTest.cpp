// Numbers no reader can take, in every kind of content file: the file fails to load with its name
// and the place, and the game goes on — never the end of the process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "data/DataAssets.h"
#include "data/VfxDataReader.h"
#include "engine/EngineTypes.h"
#include "engine/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace {

class JsonFaults : public ::testing::Test {
 protected:
  JsonFaults() : dir(std::filesystem::temp_directory_path() / ("quibbo-json-" + std::to_string(::getpid()))), w(1, dir) {
    engine::RegisterEngineTypes(w.world);
    quibbo::RegisterDataAssets(w->assets());
    quibbo::RegisterVfxDataLoader(w->assets());
    w->scenes().SetBuildList({"T"});
  }
  ~JsonFaults() override { std::filesystem::remove_all(dir); }

  void Write(const std::string& rel, const std::string& text) {
    std::filesystem::create_directories((dir / rel).parent_path());
    std::ofstream(dir / rel) << text;
  }
  // What loading `path` as its kind of asset (or as the scene "T") says.
  std::string LoadError(const std::string& path) {
    test::LogCapture logs;
    std::string error;
    if (path == "scenes/T.json") {
      std::vector<std::string> errors;
      EXPECT_FALSE(w->scenes().LoadSceneNow("T", &errors));
      for (const auto& e : errors) error += e + "\n";
    } else {
      w->assets().Clear();
      w->assets().Preload(path, &error);
    }
    return error + logs.joined();
  }

  std::filesystem::path dir;
  test::TestWorld w;
};

// Each file holds the number @N somewhere a reader looks.
struct Case {
  const char* path;
  const char* text;
};
const Case kFiles[] = {
    {"scenes/T.json", R"({ "objects": [ { "name": "A", "components": [ { "type": "Transform", "localPosition": [@N, 0, 0] } ] } ] })"},
    {"prefabs/p.json", R"({ "root": { "name": "P", "components": [ { "type": "Transform", "localScale": [1, @N, 1] } ] } })"},
    {"data/shapes_t.json", R"({ "shapesData": [ { "shapeName": "a", "scale": @N } ] })"},
    {"data/audio/t.json", R"({ "data": { "list": [ { "id": "a", "repeatThreshold": @N, "audios": { "list": [] } } ] } })"},
    {"data/localization_t.json", R"({ "data": [ { "key": "a", "values": [ { "language": @N, "text": "x" } ] } ] })"},
    {"data/vfx/t.vfx.json", R"({ "data": { "list": [ { "type": @N, "options": [] } ] } })"},
    {"a/t.anim.json", R"({ "curves": [ { "property": "Transform.localPosition.x", "keys": [[0, @N]] } ] })"},
    {"a/t.controller.json", R"({ "states": [ { "name": "s", "speed": @N } ] })"},
    {"a/t.mixer.json", R"({ "groups": [ { "name": "Master", "volume": @N } ] })"},
    {"materials/t.json", R"({ "floats": { "_Amount": @N } })"},
    {"art/s.svg", nullptr},  // its sidecar below
    {"t.rendertexture.json", R"({ "width": @N, "height": 4 })"},
};

std::string With(std::string text, const std::string& number) {
  for (std::size_t at; (at = text.find("@N")) != std::string::npos;) text.replace(at, 2, number);
  return text;
}

TEST_F(JsonFaults, ANumberBeyondRangeFailsTheFileWithItsPlace) {
  Write("art/s.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"></svg>)");
  // Beyond a double: the text itself is refused, at the number's line and column. Beyond a float
  // or an int: the reader refuses the value (converting it would be undefined).
  for (const char* number : {"1e309", "-1e309", "1e39"}) {
    for (const Case& c : kFiles) {
      const bool sidecar = c.text == nullptr;
      const std::string file = sidecar ? std::string(c.path) + ".sprite.json" : c.path;
      Write(file, With(sidecar ? R"({ "pixelsPerUnit": @N })" : c.text, number));
      const std::string error = LoadError(c.path);
      SCOPED_TRACE(file + " with " + number + ": " + error);
      EXPECT_NE(error.find(file + ": "), std::string::npos) << "names the file";
      if (std::string(number).find("e309") != std::string::npos) {
        EXPECT_NE(error.find("line 1, column "), std::string::npos) << "and where the number is";
      }
      std::filesystem::remove(dir / file);
    }
  }
}

}  // namespace
