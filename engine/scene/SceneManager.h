// SceneManager: the build list of scenes, and loading them — at once, at the end of the frame,
// or in the background with progress. Scene files are content/scenes/<name>.json
// (the developers' showcases: content/scenes/showcases/<name>.json).
//
// A background load does its work a slice per frame at the scene-change step of the frame loop:
//
// | progress   | work                                                        |
// |------------|-------------------------------------------------------------|
// | 0.05       | the file is read                                            |
// | 0.10       | it is parsed                                                |
// | 0.10..0.90 | every asset it names is loaded (see SliceAssetLoading)      |
// | 0.90       | the objects are built and their references resolved        |
// | 1.00       | the scene replaces the regular scene (isDone)               |
//
// A scene that fails to load leaves the current scene as it was; the operation ends failed,
// with every fault logged.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/registry/Json.h"

namespace engine {

class Scene;
class World;

struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  bool failed = false;
  // While false, a finished background load waits at 0.9 without replacing the scene.
  bool allowSceneActivation = true;
  std::vector<std::string> errors;
};

class SceneManager {
 public:
  explicit SceneManager(World& world);
  ~SceneManager();

  void SetBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
  const std::vector<std::string>& buildList() const { return buildList_; }
  // Scenes for the people who work on the game: loadable by name like the build list's, but
  // kept apart from it, in content/scenes/showcases/.
  void SetShowcases(std::vector<std::string> names) { showcases_ = std::move(names); }
  const std::vector<std::string>& showcases() const { return showcases_; }
  bool HasScene(const std::string& name) const;

  // Replaces the regular scene now; Awake/OnEnable of the new objects run inside. False (with
  // the faults logged and `errors` filled) when the scene is not in the build list or broken.
  bool LoadSceneNow(const std::string& name, std::vector<std::string>* errors = nullptr);
  // Replaces the regular scene at the end of this frame. False when the name is not in the list.
  bool LoadScene(const std::string& name);
  // Null when the name is not in the build list.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

  const std::string& activeSceneName() const;
  // Called with every scene that has just replaced the regular one.
  std::vector<std::function<void(Scene&)>> sceneLoaded;

  // The frame loop's scene-change step.
  void ApplyPending();

  // On, a background load spends at most a few milliseconds of wall-clock time a frame on its
  // assets, which keeps a fader smooth in real play. Off (the default), it loads them all in one
  // frame, so a run with a fixed frame time (tests, recorded input, headless checks) changes
  // scene on the same frame whatever the machine's speed.
  void SliceAssetLoading(bool on) { sliceAssets_ = on; }

 private:
  struct Job;
  bool Activate(const std::string& name, std::vector<class GameObject*>& roots);
  void Advance(Job& job);

  World& world_;
  std::string SceneFile(const std::string& name) const;

  std::vector<std::string> buildList_;
  std::vector<std::string> showcases_;
  std::string pendingImmediate_;
  std::vector<std::unique_ptr<Job>> jobs_;
  bool sliceAssets_ = false;
};

}  // namespace engine
