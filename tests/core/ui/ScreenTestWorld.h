// ScreenTestWorld: a headless world with every type registered, a recording audio backend and an
// audio player that knows the UI's sound keys, scene text built straight into the active scene,
// and the back key by hand.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "core/audio/AudioHolder.h"
#include "core/audio/TestClips.h"
#include "core/tween/SceneText.h"
#include "engine/EngineTypes.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/registry/TypeRegistry.h"
#include "support/TestWorld.h"

namespace test {

// Scenes of the screen framework's own tests (tests/core/ui/content/scenes). Not found from
// __FILE__, which a compiler cache may make relative to the build folder.
inline std::filesystem::path ScreenTestContent() { return std::filesystem::path(QUIBBO_TESTS_DIR) / "core/ui/content"; }

class ScreenTestWorld {
 public:
  explicit ScreenTestWorld(std::filesystem::path content = QUIBBO_CONTENT_DIR)
      : backend_(std::make_unique<engine::RecordingAudioBackend>()), w(1234, std::move(content)) {
    recorder = static_cast<engine::RecordingAudioBackend*>(&engine::AudioBackend::Current());
    engine::RegisterEngineTypes(*w);
    quibbo::RegisterCoreTypes(w->types());
    auto library = std::make_shared<quibbo::AudioDataHolder>();
    for (const char* key : {"menu_back", "button_click", "toggle_on", "toggle_off", "bg_main_menu", "bg_game"}) {
      quibbo::SerializedAudioData e;
      e.id = key;
      e.repeatThreshold = 0;
      const bool music = std::string(key).rfind("bg_", 0) == 0;
      e.audios.list.push_back({"", quibbo::Language::NONE, {SilentClip(key, music ? 30.f : 0.05f)}});
      library->data.list.push_back(e);
    }
    engine::GameObject* g = w.Make("Audio");
    g->SetActive(false);
    g->AddComponent<engine::AudioSource>();
    player = g->AddComponent<quibbo::AudioHolder>();
    player->audioData = {library};
    g->SetActive(true);
  }

  // Clip names played since the last ClearSounds, in order.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> out;
    for (const auto& r : recorder->Plays()) out.push_back(r.clip);
    return out;
  }
  void ClearSounds() { recorder->ClearLog(); }

  // Objects of `text` (a scene file's content), created and awake, not yet started.
  std::vector<engine::GameObject*> Build(const std::string& text) { return BuildScene(*w, text); }
  engine::GameObject* Find(const std::string& name) {
    for (engine::Transform* r : w.world.activeScene().roots()) {
      if (r->gameObject().name() == name) return &r->gameObject();
      if (engine::Transform* t = r->Find(name)) return &t->gameObject();
    }
    return nullptr;
  }
  template <class T>
  T* Get(const std::string& name) {
    engine::GameObject* g = Find(name);
    return g ? g->GetComponent<T>() : nullptr;
  }

  // One frame in which the back key goes down.
  void Back() {
    w->input().Push({engine::InputEvent::Type::KeyDown, 0, {}, engine::Key::Escape});
    w->input().Push({engine::InputEvent::Type::KeyUp, 0, {}, engine::Key::Escape});
    w.Step();
  }

 private:
  engine::ScopedAudioBackend backend_;

 public:
  TestWorld w;
  engine::RecordingAudioBackend* recorder = nullptr;
  quibbo::AudioHolder* player = nullptr;
};

}  // namespace test
