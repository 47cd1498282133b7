// TestWorld: a headless world for tests — fixed frame time, seeded randomness, settings in
// memory, content from the repository — with helpers to step frames by hand.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/frame/World.h"

namespace test {

class TestWorld {
 public:
  static constexpr float kFrame = 0.1f;
  explicit TestWorld(std::uint32_t seed = 1234, std::filesystem::path content = QUIBBO_CONTENT_DIR);

  engine::World& operator*() { return world; }
  engine::World* operator->() { return &world; }

  // Steps `frames` frames of `dt` seconds each.
  void Step(int frames = 1, float dt = kFrame);
  engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr);

  engine::World world;
};

// The object at `path` ("Root/Child/Grandchild") among the roots of the world's active and
// persistent scenes, or null.
engine::GameObject* FindByPath(engine::World& world, const std::string& path);

// Writes `text` to `file`, making its folders (for tests that build a content folder).
void WriteFile(const std::filesystem::path& file, const std::string& text);

// Collects every message logged while it lives.
class LogCapture {
 public:
  LogCapture();
  const std::vector<std::string>& lines() const { return lines_; }
  std::string joined() const;

 private:
  std::vector<std::string> lines_;
  engine::ScopedLogSink sink_;
};

}  // namespace test
