// TouchInput: the screen check, the idle count and the object's sound.
#include "core/characters/TouchInput.h"

#include "core/audio/AudioHolder.h"
#include "core/characters/MainMenuDriver.h"
#include "core/ui/screens/MenuController.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Turns a tap into the `onTouch` event and plays the object's sound on request. Creation finds the
// object's own audio source, and Start finds the menu controller that the screen check compares
// against. OnTouched plays nothing itself: the sound comes from separate calls to PlayClip or
// PlayClipDelayed.
void TouchInput::Awake() {
  RoutinesBase::Awake();
  audioChannel = engine::Ref<engine::AudioSource>(gameObject().GetComponent<engine::AudioSource>());
}

void TouchInput::Start() {
  menuController = engine::Ref<MenuController>(MenuController::GetMenuController(kMenuCanvas));
  // Decoded behind the scene's art, so the first tap does not decode its sound in its frame.
  AudioHolder::DecodeAhead({clip.c_str()});
}

bool TouchInput::OnOwnScreen() const {
  // False until Start has found the controller. An unset `screen` is turned away explicitly, as it
  // would otherwise equal a controller with no current screen.
  const MenuController* controller = menuController.Get();
  return controller && screen.Get() && controller->currentScreen.Get() == screen.Get();
}

void TouchInput::OnTouched() {
  if (MainMenuDriver* driver = MainMenuDriver::current.Get()) driver->ResetNoInputTimer();
  if (OnOwnScreen()) onTouch.Invoke();
}

void TouchInput::PlayClip() {
  AudioHolder* audio = AudioHolder::instance.Get();
  if (!audio) return;
  // An object with no audio source of its own still sounds, through the audio player's channel.
  if (engine::AudioSource* channel = audioChannel.Get())
    audio->PlaySfxOneShotTracked(clip, channel, volume, Language::NONE, -1);
  else
    audio->PlaySelfSfxOneShotTracked(clip, volume, Language::NONE, -1);
}

float TouchInput::PlaySelf(const std::string& key) const {
  AudioHolder* audio = AudioHolder::instance.Get();
  return audio ? audio->PlaySelfSfxOneShotTracked(key, volume, Language::NONE, -1) : 0.f;
}

// Started without a name, so nothing refuses a second call during the wait: two calls play the
// clip twice.
void TouchInput::PlayClipDelayed(float delay) { StartCoroutine(ClipDelayedRoutine(delay)); }

engine::Routine TouchInput::ClipDelayedRoutine(float time) {
  co_yield engine::WaitForSeconds{time};
  // `clip` is read after the wait, so a change made meanwhile is what plays. The object's own
  // channel is not used here, even if it has one.
  PlaySelf(clip);
}

void RegisterTouchInput(engine::TypeRegistry& r) {
  r.Component<TouchInput, RoutinesBase>("TouchInput")
      .Field("screen", &TouchInput::screen)
      .Field("onTouch", &TouchInput::onTouch)
      .Field("clip", &TouchInput::clip)
      .Field("volume", &TouchInput::volume)
      .Method("PlayClip", &TouchInput::PlayClip)
      .Method("PlayClipDelayed", &TouchInput::PlayClipDelayed)
      .Method("OnTouched", &TouchInput::OnTouched);
}

}  // namespace quibbo
