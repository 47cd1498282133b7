// World: the engine instance. Owns the scenes, time, input, randomness, settings, assets and the
// type registry, and runs the frame loop.
//
// One frame, Step(realDeltaSeconds), in this order and no other:
//
// |  # | step          | what runs                                                               |
// |----|---------------|-------------------------------------------------------------------------|
// |  0 | art warm-up   | art a load put off, queued before the last drawn frame, is begun, a few |
// |    |               | ms' worth (engine/assets/ArtWarmUp.h)                                   |
// |  1 | time          | frame delta (real, clamped to 1/3 s) scaled by timeScale; frameCount+1  |
// |  2 | input         | pushed events become this frame's touches, buttons and keys             |
// |  3 | start         | Start() of every component enabled since the last start step            |
// |  4 | pointer       | the UI first (the event system), then the world: presses on colliders   |
// |    |               | for the new touches the UI did not take, kept as pointer().worldTouches()|
// |    |               | for the app's tap routing (engine/input/PointerRouting.h)               |
// |  5 | fixed steps   | FixedUpdate() of every live component, once per whole 0.02 s of scaled  |
// |    |               | time accumulated (deltaTime reads 0.02 inside); start step after each   |
// |  6 | update        | Update() of every started, live component, in the order they were enabled|
// |  7 | routines      | routines whose wait is over resume (next frame, seconds, other routine) |
// |  8 | late update   | LateUpdate() of every started, live component                           |
// |  9 | render        | the render hook (the media layer draws the frame)                       |
// | 10 | end of frame  | routines waiting for the end of the frame resume                        |
// | 11 | destruction   | deferred and timed Destroy() calls are applied: OnDisable, OnDestroy,   |
// |    |               | handles go stale, memory is freed                                       |
// | 12 | scene change  | a requested scene load replaces the regular scene; the new objects get  |
// |    |               | Awake and OnEnable now and Start in the next frame                      |
// | 13 | settings      | the settings file is written if anything changed                        |
// | 14 | block reserve | in the scene's quiet start (its first kQuietStartSeconds of real time), |
// |    |               | the block pool's small classes are topped up (engine/base/BlockPool.h)  |
//
// Structural changes made while the loop walks objects (destroying, adding, enabling) never
// disturb the walk: destruction waits for step 11, components enabled during a step get their
// Start in the next start step, and update lists are compacted only between frames.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/frame/EventLog.h"
#include "engine/frame/Random.h"
#include "engine/frame/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouting.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Settings.h"
#include "engine/routine/RoutineTable.h"
#include "engine/scene/Scene.h"

namespace engine {

class AssetDatabase;
class RendererRegistry;
class SceneManager;
class TypeRegistry;

struct WorldConfig {
  std::filesystem::path contentRoot;   // where scenes, prefabs and assets are read from
  std::filesystem::path settingsPath;  // empty: settings kept in memory only
  std::uint32_t seed = 5489u;
};

class World {
 public:
  explicit World(WorldConfig config = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world that was created last and is still alive: for the few static helpers of the game
  // (random picks) that have no object at hand.
  static World* Current();

  void Step(float realDeltaSeconds);
  // The scene's quiet start, real seconds after it replaced the regular one: the child watches
  // it come in and touches nothing yet, so memory the frames of play will want is set aside then.
  static constexpr double kQuietStartSeconds = 2;

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Input& input() { return input_; }
  // The pointer step: who heard this frame's touches (engine/input/PointerRouting.h).
  const PointerRouting& pointer() const { return pointer_; }
  Random& random() { return random_; }
  Settings& settings() { return *settings_; }
  // What the game does, one line each, for tests and `--events` (engine/frame/EventLog.h).
  EventLog& events() { return events_; }
  TypeRegistry& types() { return *types_; }
  AssetDatabase& assets() { return *assets_; }
  SceneManager& scenes() { return *scenes_; }
  // The live renderers and screen drawers, kept in draw order (engine/render/RendererRegistry.h).
  RendererRegistry& renderers() { return *renderers_; }
  const WorldConfig& config() const { return config_; }

  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  Scene& templateScene() { return *templates_; }

  // A new active object at the root of `scene` (the active scene when null).
  GameObject* CreateGameObject(std::string name, Scene* scene = nullptr);
  // Destroys a GameObject (with its subtree) or a single component at the end of this frame, or
  // after `delaySeconds` of scaled time.
  void Destroy(Object* object, float delaySeconds = 0);
  // For tests and tools: destroys now. Never call it from inside the object's own callbacks.
  void DestroyImmediate(Object* object);
  // Moves a root object (and its subtree) into the scene that survives scene changes.
  void DontDestroyOnLoad(GameObject& object);

  // Copies an object tree through the type registry. References inside the copied subtree point
  // to the copies; references outside keep their targets. The copy's Awake/OnEnable run inside
  // this call when it is active. `parent` null puts it at the root of the active scene.
  GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
  template <class T>
  T* Instantiate(const T& original, Transform* parent = nullptr);

  // The first component of type T in the regular and persistent scenes, depth first.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;

  // Drawn at step 9 of every frame; the media layer installs it.
  std::function<void(World&)> onRender;
  bool InEndOfFrameStep() const { return inEndOfFrame_; }
  // A routine waits for the end of a frame: the end-of-frame step will resume it.
  void RequestEndOfFramePass() { endOfFrameWanted_ = true; }

  // Used by the scene manager: swaps in a new regular scene, destroying the old one's objects.
  std::unique_ptr<Scene> ReplaceActiveScene(std::unique_ptr<Scene> next);
  // Runs Awake/OnEnable down a tree that has just become part of a live scene.
  void Activate(GameObject& root);
  // Moves a subtree into another scene (ownership follows the root). With `activate`, objects
  // that become active there get their Awake/OnEnable now; a re-parenting passes false and
  // activates once the new parent is in place.
  void MoveToScene(GameObject& root, Scene& scene, bool activate = true);

  // Bookkeeping for the frame loop's lists.
  RoutineTable& routineTable() { return routineTable_; }
  void ComponentBecameLive(Component& c);
  void ComponentStoppedLive(Component& c);
  void AwakeAndEnable(Component& c);
  void Disable(Component& c);
  std::size_t liveComponentCount() const { return liveCount_; }

  // Tree order: an object's place in a depth-first walk (parents before children, siblings in
  // order) of the regular scene, then the persistent one. Numbers only compare; they are given
  // again after the hierarchy changed. Any re-parenting, sibling move, new root or scene swap
  // bumps hierarchyVersion().
  std::uint32_t HierarchyOrder(const GameObject& g);
  std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  void NoteHierarchyChanged() { ++hierarchyVersion_; }
  // Every layout mark (Transform::MarkLayoutDirty: activation, components added, enabled,
  // disabled or destroyed, children added, moved, re-ordered or gone, rectangles) counts here:
  // what a canvas keeps of its tree between frames holds while the count stands.
  std::uint64_t layoutMarks() const { return layoutMarks_; }
  void NoteLayoutMarked() { ++layoutMarks_; }

 private:
  void RunStarts();
  void ApplyDestruction();
  void DestroyNow(Object* object);
  void NoteLayoutInputGone(Object& object);
  void TearDown(GameObject& g);
  void TearDownScene(Scene& s);
  template <class T>
  static T* FindIn(const Scene& s, bool includeInactive);

  WorldConfig config_;
  RoutineTable routineTable_{*this};  // outlives every object, whose teardown drops routines
  Time time_;
  EventLog events_{time_};
  Input input_;
  PointerRouting pointer_;
  Random random_;
  double fixedAccumulator_ = 0;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<TypeRegistry> types_;
  std::unique_ptr<AssetDatabase> assets_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<RendererRegistry> renderers_;  // outlives the scenes, whose teardown leaves it
  std::unique_ptr<Scene> persistent_, templates_, active_;
  std::uint64_t hierarchyVersion_ = 1, numberedVersion_ = 0;
  std::uint64_t layoutMarks_ = 1;
  void NumberHierarchy();

  // Components to call at the fixed, update and late steps, in the order they were enabled;
  // null where one left (compacted between frames).
  struct CallList {
    std::vector<Component*> items;
    std::size_t count = 0;
  };
  CallList lists_[3];
  std::size_t liveCount_ = 0;
  template <class F>
  void CallEach(int list, F call);
  void RunUpdates();
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<Object>> pendingDestroy_;
  struct Timed { Ref<Object> target; double at; };
  std::vector<Timed> timedDestroy_;
  static constexpr std::size_t kDestroyRoom = 64;
  std::vector<Transform*> tearDownKids_;  // TearDown's copies of the children, nested calls stacked
  bool inEndOfFrame_ = false;
  bool endOfFrameWanted_ = false;
  double sceneStartedAt_ = 0;  // real time the regular scene came in
  World* previousCurrent_ = nullptr;
};

template <class T>
T* World::FindIn(const Scene& s, bool includeInactive) {
  for (Transform* r : s.roots())
    if (T* t = r->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  if (T* t = FindIn<T>(*active_, includeInactive)) return t;
  return FindIn<T>(*persistent_, includeInactive);
}

template <class T>
T* World::Instantiate(const T& original, Transform* parent) {
  const GameObject& src = original.gameObject();
  GameObject* copy = Instantiate(src, parent);
  if (!copy) return nullptr;
  // The copy's component at the same index on the copied root.
  const auto& from = src.components();
  for (std::size_t i = 0; i < from.size(); ++i)
    if (from[i].get() == &original && i < copy->components().size())
      return dynamic_cast<T*>(copy->components()[i].get());
  return nullptr;
}

}  // namespace engine
