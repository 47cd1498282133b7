// TouchInput: a piece of the main menu's scenery that answers a tap. The app manager's tap
// routing calls OnTouched() on the object under a finger that has just landed; the object then
// raises `onTouch` — but only while its own screen is the current one, so nothing behind an
// open settings or about screen reacts.
//
// Every tap counts as the child being active (the menu's idle prompt starts its count again),
// also one that the screen check turns away; the subclasses with an OnTouched of their own check
// the screen first and do not count those.
#pragma once

#include <string>

#include "core/routines/RoutinesBase.h"
#include "engine/object/Ref.h"
#include "engine/registry/BoundEvent.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioSource;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class MenuController;
class MenuScreen;

class TouchInput : public RoutinesBase {
 public:
  // The canvas controller the scenery asks which screen is current.
  static constexpr const char* kMenuCanvas = "MainMenuCanvas";

  engine::Ref<MenuScreen> screen;
  engine::BoundEvent onTouch;
  std::string clip;  // audio key of the object's sound
  float volume = 1;
  engine::Ref<engine::AudioSource> audioChannel;  // found at creation: the object's own channel
  engine::Ref<MenuController> menuController;     // found before the first frame

  void Awake() override;
  void Start() override;

  virtual void PlayClip();
  virtual void OnTouched();
  void PlayClipDelayed(float delay);
  engine::Routine ClipDelayedRoutine(float time);

 protected:
  // Whether `screen` is the controller's current screen.
  bool OnOwnScreen() const;
  // Plays `key` on the audio player's own channel; its length in seconds, 0 when nothing played.
  float PlaySelf(const std::string& key) const;
};

void RegisterTouchInput(engine::TypeRegistry& registry);

}  // namespace quibbo
