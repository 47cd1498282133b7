// MainMenuController: drives the main-menu scene — the opener and the narrated welcome once per
// run of the app, the menu music, and a spoken prompt for a child who has not tapped anything
// for a while. It also relays the menu's sound and language controls.
//
// First entry in a run (seconds from the scene's first frame):
// | when   | what                                                                        |
// |--------|-----------------------------------------------------------------------------|
// | 0      | "OpenerAnimation" plays; the splash sound, then the welcome narration       |
// | 4.2    | the music "bg_main_menu" starts (unless it plays already)                   |
// | 6.5    | the routine "opener" ends (cancelling it puts the opener at its end)        |
// Later entries show the opener's last frame and start the music only if it is silent.
//
// Idle prompt, in fixed steps: the count stands still while the welcome speaks; past 5 s without
// a tap, and only while the main screen is current, "action_message" invites the child to tap,
// again every 5–7 s, until a tap cancels it.
#pragma once

#include "core/characters/MainMenuDriver.h"
#include "engine/registry/BoundEvent.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace quibbo {

class MenuScreen;
class TweenBase;
class ZevedazGenericMenuController;

class MainMenuController : public MainMenuDriver {
 public:
  static constexpr float kOpenerSeconds = 6.5f;
  static constexpr float kMusicAfter = 4.2f;
  static constexpr float kIdleSeconds = 5.f;
  static constexpr const char* kMusic = "bg_main_menu";

  inline static engine::Ref<MainMenuController> instance;
  inline static bool splashDisplayed = false;

  engine::Ref<TweenBase> logoTween;
  engine::BoundEvent onOpenerFinished;
  engine::Ref<ZevedazGenericMenuController> menuController;
  engine::Ref<MenuScreen> mainScreen;
  float noInputTimer = 0;
  engine::Ref<engine::AudioSource> source;
  engine::Ref<engine::Animator> stateMachine;
  int openerClip;

  MainMenuController();
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  void ResetNoInputTimer() override;
  void StopNarration();
  void FadeLogo();
  void OnOpenerFinished();
  void SetMasterVolume(float value);
  void SetBGVolume(float value);
  void SetLanguage(int language);
  // The sky's day and night binds here, so the temple knows which it is.
  void SetDaytimeMode(DaytimeMode mode) { daytimeMode = mode; }

  engine::Routine IntroNarration();
  engine::Routine TakeActionMessage();

 private:
  void PutOpenerAtItsEnd();
  void StartMusicUnlessPlaying();
  // Plays clip `clipIndex` of `key` on the driver's channel; its length in seconds.
  float Say(const char* key, int clipIndex);
};

void RegisterMainMenuController(engine::TypeRegistry& registry);

}  // namespace quibbo
