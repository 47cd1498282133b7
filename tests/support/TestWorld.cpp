// The headless test world.
#include "support/TestWorld.h"

#include <fstream>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace test {

namespace {
// Implements the world that tests step by hand, together with helpers that find objects, write
// files and collect log messages. The configuration is built in a function so that it is ready
// when the constructor's initializer list creates the world.
engine::WorldConfig Config(std::uint32_t seed, std::filesystem::path content) {
  engine::WorldConfig c;
  c.seed = seed;
  c.contentRoot = std::move(content);
  return c;
}
}  // namespace

TestWorld::TestWorld(std::uint32_t seed, std::filesystem::path content) : world(Config(seed, std::move(content))) {}

void TestWorld::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) world.Step(dt);
}

engine::GameObject* TestWorld::Make(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* g = world.CreateGameObject(name);
  if (parent) g->transform().SetParent(&parent->transform(), false);
  return g;
}

engine::GameObject* FindByPath(engine::World& world, const std::string& path) {
  const std::size_t slash = path.find('/');
  // Without a slash the count is npos, so the whole path is the root's name.
  const std::string root = path.substr(0, slash);
  for (engine::Scene* scene : {&world.activeScene(), &world.persistentScene()})
    for (engine::Transform* t : scene->roots())
      if (t->gameObject().name() == root) {
        if (slash == std::string::npos) return &t->gameObject();
        // A miss does not end the search: a later root of the same name may still hold the rest.
        if (engine::Transform* found = t->Find(path.substr(slash + 1))) return &found->gameObject();
      }
  return nullptr;
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// The sink keeps this object's address; being declared after lines_, it is destroyed first.
LogCapture::LogCapture() : sink_([this](engine::LogLevel, const std::string& m) { lines_.push_back(m); }) {}

std::string LogCapture::joined() const {
  std::string out;
  for (const auto& l : lines_) out += l + "\n";
  return out;
}

}  // namespace test
