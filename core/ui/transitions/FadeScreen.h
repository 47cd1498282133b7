// FadeScreen: the app-wide fader between scenes. A request fades its overlay in over the current
// scene, loads the next scene in the background while telling the progress, and fades the
// overlay out once the new scene's ZevedazGenericMenuController has come up (it sets
// `interrupted` at its creation). Every wait is real time, so a paused game still changes scene.
//
// LoadScene(scene, time), as seen from outside:
//
// | when                        | what                                                          |
// |-----------------------------|---------------------------------------------------------------|
// | the call                    | onLoadingStart; progress 0 (onSceneLoading, then onProgress)  |
// | + (time − 0.3) s            | interrupted ← false; the overlay fades in over 0.3 s          |
// |                             | (a wait of 0 or less ends at the next frame)                  |
// | + 0.3 s more                | the background load starts; its progress is told every frame  |
// | the new scene is up         | progress 1; its controller sets interrupted                   |
// | next overlay check (≤ 0.3 s)| the overlay fades out over 0.3 s                              |
//
// A scene name the build list does not hold, or a scene file that fails to load, keeps the
// current scene and sets `interrupted`, so the overlay goes away at its next check instead of
// covering the game for ever; no progress 1 is told.
//
// One change at a time: from a request until the overlay starts to fade out (or the change
// fails), `changing()` is true, further requests are ignored, and the overlay's UI group blocks
// the pointer — a child's double tap on a button is one transition, not two loads.
#pragma once

#include <string>

#include "core/tween/ProgressChain.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/registry/BoundEvent.h"
#include "engine/routine/Routine.h"

namespace engine { class TypeRegistry; }

namespace quibbo {

class TweenBase;

class FadeScreen : public engine::Behaviour {
 public:
  inline static engine::Ref<FadeScreen> instance;
  // Told the loading progress: 0 at a request, the loader's progress, 1 once loaded.
  inline static ProgressChain onSceneLoading;

  engine::BoundEvent onLoadingStart;
  engine::BoundEventT<float> onProgress;
  engine::Ref<TweenBase> loadingScreen;  // forward shows the overlay, backward hides it
  bool interrupted = false;              // a request to hide the overlay

  void Awake() override;
  void OnDisable() override;

  // True while a scene change runs (see above).
  bool changing() const { return changing_; }

  // `time`: seconds from the request to the start of the background load.
  void LoadScene(const std::string& scene, float time);
  // `time`: seconds of the overlay's fade in, and later out.
  void ShowLoadingScreen(float time);
  void StopLoading();
  void OnLoadingProgress(float progress);

 private:
  void TellProgress(float progress);
  // Starts or ends a change: the overlay takes the pointer while one runs.
  void SetChanging(bool changing);
  static engine::Routine LoadSceneRoutine(engine::Ref<FadeScreen> self, std::string scene, float time);
  static engine::Routine LoadingScreenRoutine(engine::Ref<FadeScreen> self, float time);

  bool changing_ = false;
};

void RegisterFadeScreen(engine::TypeRegistry& registry);

}  // namespace quibbo
