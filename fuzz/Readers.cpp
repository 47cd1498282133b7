// One function per reader, each on a fresh world over the game's content, with the input written
// where that kind of file lives. Faults the readers report are expected and silenced; only a
// crash, a sanitizer report or a hang is a finding.
#include "fuzz/Readers.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/GameSetup.h"
#include "core/audio/AudioDataHolder.h"
#include "core/localization/LocalizationDataHolder.h"
#include "core/vfx/VFXDataHolder.h"
#include "data/SerializedShapesData.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/frame/World.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Settings.h"
#include "engine/registry/Json.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneLoader.h"

namespace fuzz {
namespace {
namespace fs = std::filesystem;

// The game's content seen through a folder of our own: every entry of content/ linked in, and
// fuzz/ where the inputs are written. Made once per process, removed at exit.
class Overlay {
 public:
  static const Overlay& Get() {
    static const Overlay overlay;
    return overlay;
  }
  const fs::path& root() const { return root_; }
  fs::path Write(const std::string& rel, const std::string& bytes) const {
    const fs::path file = root_ / rel;
    // The stream is a temporary, so it is flushed and closed when this statement ends, before the
    // caller opens the file. Truncating matters because paths are reused: a 10-byte input after a
    // 200-byte one must leave 10 bytes, not an old tail.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
  }
  ~Overlay() {
    // With an error code the removal does not throw, which in a destructor would end the process.
    // The links themselves are removed, not the content they point to.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

 private:
  Overlay() {
    // mkdtemp replaces the six X's in place, so it needs a writable buffer, and it creates the
    // folder under a name no other process holds.
    std::string dir = (fs::temp_directory_path() / "quibbo-fuzz-XXXXXX").string();
    if (!::mkdtemp(dir.data())) std::abort();
    root_ = dir;
    // Only the top level is linked; whatever lies below is reached through these links.
    for (const auto& entry : fs::directory_iterator(QUIBBO_CONTENT_DIR))
      fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
    // A real folder, not a link, so inputs written below it stay out of the game's own content.
    // Write creates no folders: any path given to it needs a parent that exists already.
    fs::create_directory(root_ / "fuzz");
  }
  fs::path root_;
};

// A world set up as the game's, over the overlay, its messages silenced.
struct FreshWorld {
  FreshWorld() : quiet([](engine::LogLevel, const std::string&) {}), world(Config()) { quibbo::SetUpWorld(world); }
  // Static because it runs in the initializer list, before there is a world. The first call also
  // creates the overlay.
  static engine::WorldConfig Config() {
    engine::WorldConfig c;
    c.contentRoot = Overlay::Get().root();
    return c;
  }
  // Declared before the world, so it is constructed first and destroyed last: messages from the
  // world's construction, setup and teardown fall within its lifetime. Swapping the two members
  // would let some through.
  engine::ScopedLogSink quiet;
  engine::World world;
};

// Builds, copies as Instantiate would, and takes down again.
void Exercise(engine::World& world, engine::GameObject* root) {
  // A null root is accepted, so callers can pass a prefab's root unchecked. Only the copy is
  // destroyed here; the original stays with the caller.
  if (!root) return;
  engine::GameObject* copy = engine::SceneLoader::CloneDormant(world, *root);
  if (copy) world.DestroyImmediate(copy);
}

// Goes from text straight to the scene builder without a file; the scene path below is only a name
// handed to Build. Input that is not JSON, or that Build refuses, ends early, and what gets
// through is cloned and destroyed root by root.
void ReadScene(const std::string& input) {
  FreshWorld f;
  std::string why;
  const engine::Json doc = engine::ParseJson(input, why);
  if (doc.is_discarded()) return;
  std::vector<engine::GameObject*> roots;
  std::vector<std::string> errors;
  if (!engine::SceneLoader::Build(f.world, doc, "scenes/Fuzz.json", roots, errors)) return;
  for (engine::GameObject* r : roots) {
    Exercise(f.world, r);
    f.world.DestroyImmediate(r);
  }
}

// The write has to come before the load, which finds the file through the overlay as content root.
// The world is the caller's, so it outlives the returned pointer.
template <class T>
std::shared_ptr<T> LoadAs(FreshWorld& f, const std::string& rel, const std::string& input) {
  Overlay::Get().Write(rel, input);
  return f.world.assets().Load<T>(rel);
}

void ReadPrefab(const std::string& input) {
  FreshWorld f;
  // The pointer lives only as long as this statement, so the prefab is let go before the world is
  // destroyed.
  if (auto prefab = LoadAs<engine::Prefab>(f, "fuzz/input.json", input)) Exercise(f.world, prefab->root.Get());
}

// Loading is the whole exercise: the result is dropped at once, and null is as good as an asset.
template <class T>
void ReadAsset(const std::string& input, const char* rel) {
  FreshWorld f;
  LoadAs<T>(f, rel, input);
}

void ReadSpriteSidecar(const std::string& input) {
  FreshWorld f;
  // The input is only the sidecar, so the picture beside it is a fixed 8 by 4 drawing. It is
  // written first, so both files are in place when the loads below run.
  Overlay::Get().Write("fuzz/input.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"><rect width="8" height="4"/></svg>)");
  LoadAs<engine::Sprite>(f, "fuzz/input.svg.sprite.json", input);
  f.world.assets().Load<engine::Sprite>("fuzz/input.svg");
}

// Needs no world, and therefore brings its own silent log sink. The input is read, changed, saved
// and read back.
void ReadSettings(const std::string& input) {
  const engine::ScopedLogSink quiet([](engine::LogLevel, const std::string&) {});
  const fs::path file = Overlay::Get().Write("fuzz/settings.json", input);
  {
    // This object lives only inside the block, so it is gone before the same file is opened again.
    engine::Settings s(file);
    s.SetInt("shapes_t_upper_a", s.GetInt("shapes_t_upper_a") + 1);
    s.SetString("teachers_mail", s.GetString("teachers_mail") + "x");
    s.Save();
  }
  // Reads what Save has just written, so the writer's output passes through the reader too.
  engine::Settings again(file);
  std::error_code ec;
  // Clears a file of this name if there is one, so that nothing from this input lies beside the
  // next one's settings.
  fs::remove(file.string() + ".damaged", ec);
}

void ReadInputScript(const std::string& input) {
  engine::InputScript script;
  std::string error;
  if (!engine::InputScript::Parse(input, script, error)) return;
  engine::Input in;
  // Runs 65 frames, 0 to 64, whatever the script holds. Each frame is fed before BeginFrame, so
  // the input state takes up that frame's events.
  for (std::uint64_t frame = 0; frame <= 64; ++frame) {
    script.Feed(frame, in);
    in.BeginFrame();
  }
}

}  // namespace

// Built on the first call and kept for the whole process, so the pointers FindReader gives out
// stay valid. The lambdas must capture nothing, or they would not convert to the plain function
// pointer in Reader.
const std::vector<Reader>& Readers() {
  static const std::vector<Reader> readers = {
      {"scene", ReadScene},
      {"prefab", ReadPrefab},
      {"shapes", [](const std::string& in) { ReadAsset<quibbo::SerializedShapesData>(in, "fuzz/shapes.json"); }},
      {"audio_library", [](const std::string& in) { ReadAsset<quibbo::AudioDataHolder>(in, "fuzz/audio.json"); }},
      {"localization", [](const std::string& in) { ReadAsset<quibbo::LocalizationDataHolder>(in, "fuzz/localization.json"); }},
      {"vfx_data", [](const std::string& in) { ReadAsset<quibbo::VFXDataHolder>(in, "fuzz/effects.vfx.json"); }},
      {"animation_clip", [](const std::string& in) { ReadAsset<engine::AnimationClip>(in, "fuzz/input.anim.json"); }},
      {"animator_controller", [](const std::string& in) { ReadAsset<engine::AnimatorController>(in, "fuzz/input.controller.json"); }},
      {"material", [](const std::string& in) { ReadAsset<engine::Material>(in, "fuzz/input.mat.json"); }},
      {"sprite_sidecar", ReadSpriteSidecar},
      {"audio_mixer", [](const std::string& in) { ReadAsset<engine::AudioMixer>(in, "fuzz/input.mixer.json"); }},
      {"settings", ReadSettings},
      {"input_script", ReadInputScript},
  };
  return readers;
}

// Compares whole names by their text: the harness run as fuzz_scene asks for "scene" and gets the
// first entry, while "scenes" matches none and gives null.
const Reader* FindReader(std::string_view name) {
  for (const Reader& r : Readers())
    if (name == r.name) return &r;
  return nullptr;
}

}  // namespace fuzz
