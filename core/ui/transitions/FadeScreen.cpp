// FadeScreen: the loading and overlay routines.
#include "core/ui/transitions/FadeScreen.h"

#include "core/util/AppWideInstance.h"
#include "core/tween/TweenBase.h"
#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"

namespace quibbo {
namespace {
// Two coroutines carry a scene change: LoadSceneRoutine waits, starts the overlay and polls the
// background load, while LoadingScreenRoutine shows the overlay and polls `interrupted` to know
// when to hide it. They meet in that flag, which ShowLoadingScreen clears and which StopLoading, a
// failed load or the new scene's controller sets. A separate flag, changing_, turns further
// requests away until the overlay starts to go or the component is disabled.
constexpr float kFadeSeconds = 0.3f;   // the overlay's fade in, and the head start it needs
constexpr float kCheckSeconds = 0.3f;  // how often the overlay looks at `interrupted`
}  // namespace

void FadeScreen::Awake() { TakeAppWideInstance(instance, *this); }

void FadeScreen::OnDisable() {
  // Its routines are gone with it: nothing would end the change.
  SetChanging(false);
}

void FadeScreen::SetChanging(bool changing) {
  changing_ = changing;
  if (TweenBase* overlay = loadingScreen.Get())
    if (auto* group = overlay->gameObject().GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = changing;
}

void FadeScreen::LoadScene(const std::string& scene, float time) {
  if (changing_) return;
  // Set before onLoadingStart, so a handler that asks for another scene is already turned away.
  SetChanging(true);
  onLoadingStart.Invoke();
  StartCoroutine(LoadSceneRoutine(engine::Ref<FadeScreen>(this), scene, time));
}

void FadeScreen::ShowLoadingScreen(float time) {
  // A finished change leaves this flag true; without the reset the routine's first check would
  // hide the new overlay at once.
  interrupted = false;
  StartCoroutine(LoadingScreenRoutine(engine::Ref<FadeScreen>(this), time));
}

void FadeScreen::StopLoading() { interrupted = true; }

void FadeScreen::OnLoadingProgress(float progress) { onProgress.Invoke(progress); }

void FadeScreen::TellProgress(float progress) {
  onSceneLoading.Invoke(progress);
  OnLoadingProgress(progress);
}

engine::Routine FadeScreen::LoadSceneRoutine(engine::Ref<FadeScreen> self, std::string scene, float time) {
  self->TellProgress(0);
  // With time 1 this waits 0.7 s, and the overlay's 0.3 s completes the second. With time 0.2 the
  // wait is negative and ends at the next frame, so the load starts after about 0.3 s.
  co_yield engine::WaitForSecondsRealtime{time - kFadeSeconds};
  // The fader can be destroyed during a wait, so the reference is tested after resuming and before
  // any member is used.
  if (!self) co_return;
  self->ShowLoadingScreen(kFadeSeconds);
  co_yield engine::WaitForSecondsRealtime{kFadeSeconds};
  if (!self) co_return;
  std::shared_ptr<engine::AsyncOperation> load = self->world().scenes().LoadSceneAsync(scene);
  for (;;) {
    if (!load || load->failed) {
      // Nothing will come up to end the overlay: end it here, over the scene that stays.
      self->interrupted = true;
      co_return;
    }
    if (load->isDone) {
      self->TellProgress(1);
      co_return;
    }
    self->TellProgress(load->progress);
    co_yield engine::WaitForEndOfFrame{};
    if (!self) co_return;
  }
}

engine::Routine FadeScreen::LoadingScreenRoutine(engine::Ref<FadeScreen> self, float time) {
  if (TweenBase* overlay = self->loadingScreen.Get()) {
    overlay->PlayForward(true);
    overlay->playbackTime = time;
  }
  for (;;) {
    if (self->interrupted) {
      // Released as the fade out starts, not when it ends, so a new request is accepted while the
      // overlay is still fading.
      self->SetChanging(false);
      if (TweenBase* overlay = self->loadingScreen.Get()) overlay->PlayBackward(true);
      co_yield engine::WaitForSecondsRealtime{kCheckSeconds};
      co_return;
    }
    co_yield engine::WaitForSecondsRealtime{kCheckSeconds};
    if (!self) co_return;
  }
}

void RegisterFadeScreen(engine::TypeRegistry& r) {
  r.Component<FadeScreen>("FadeScreen")
      .Field("onLoadingStart", &FadeScreen::onLoadingStart)
      .Field("onProgress", &FadeScreen::onProgress)
      .Field("loadingScreen", &FadeScreen::loadingScreen)
      .Method("ShowLoadingScreen", &FadeScreen::ShowLoadingScreen)
      .Method("StopLoading", &FadeScreen::StopLoading)
      .Method("OnLoadingProgress", &FadeScreen::OnLoadingProgress);
}

}  // namespace quibbo
