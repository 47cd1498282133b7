// MainMenuController: the opener, the welcome, the music and the idle prompt.
#include "app/menu/MainMenuController.h"

#include "core/audio/AudioHolder.h"
#include "core/localization/LocalizationManager.h"
#include "core/tween/TweenBase.h"
#include "core/ui/transitions/ZevedazGenericMenuController.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {
namespace {
// Runs the menu's opener, speech and music as named routines, so that each can be queried or
// cancelled by its name. Start takes one of two paths by the static splashDisplayed: the full
// welcome, or a jump straight to the state after it. FixedUpdate counts the idle time and starts
// the spoken prompt, which StopNarration and ResetNoInputTimer cancel. Speech goes through Say,
// and the routines wait for the length it returns, which is what keeps one line from talking over
// the next. The audio holder is looked up at each use and may be absent.
constexpr float kMusicVolume = 0.35f;
constexpr float kMusicFadeIn = 0.6f;
}  // namespace

MainMenuController::MainMenuController() : openerClip(engine::Animator::StringToHash("OpenerAnimation")) {}

void MainMenuController::Awake() {
  MainMenuDriver::Awake();
  // The temple reads daytimeMode through this reference, so it must point at the controller of the
  // menu now on show.
  instance = engine::Ref<MainMenuController>(this);
  source = engine::Ref<engine::AudioSource>(gameObject().GetComponent<engine::AudioSource>());
  stateMachine = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
}

void MainMenuController::Start() {
  // The idle prompt's lines, decoded in the background before the prompt first speaks: the intro
  // prepares them too, but a tap can cut it short, and a menu met again has no intro.
  AudioHolder::DecodeAhead({"mm_intro", "mm_intro_m"});
  // The flag is static and so outlives this object; a menu entered again raises the finished event
  // itself, because the opener is not played through.
  if (splashDisplayed) {
    PutOpenerAtItsEnd();
    onOpenerFinished.Invoke();
    StartMusicUnlessPlaying();
    return;
  }
  if (engine::Animator* animator = stateMachine.Get()) animator->Play(openerClip, 0, 0.f);
  // The empty callback is for the normal end, where the clip has already run out; the other one
  // serves a cancel.
  StartRoutine("opener", kOpenerSeconds, Callback{}, [this] { PutOpenerAtItsEnd(); });
  // Set as the opener begins, not when it ends, so a menu left halfway through still counts as
  // shown.
  splashDisplayed = true;
  StartRoutine("audio_intro", IntroNarration());
  StartRoutine("bgAudio", kMusicAfter, [this] { StartMusicUnlessPlaying(); });
}

void MainMenuController::PutOpenerAtItsEnd() {
  // The last argument is the place in the clip: Start passes 0 for its beginning, and 1 here is
  // its end.
  if (engine::Animator* animator = stateMachine.Get()) animator->Play(openerClip, 0, 1.f);
}

void MainMenuController::StartMusicUnlessPlaying() {
  AudioHolder* audio = AudioHolder::instance.Get();
  // Asking first keeps music that is already playing from starting over.
  if (audio && !audio->IsBGAudioPlaying(kMusic)) audio->PlayBGAudio(kMusic, true, kMusicVolume, kMusicFadeIn, Language::NONE, -1);
}

float MainMenuController::Say(const char* key, int clipIndex) {
  AudioHolder* audio = AudioHolder::instance.Get();
  // Without an audio holder the length is 0, so a routine waiting on it moves on without a pause
  // for the line.
  return audio ? audio->PlaySfxOneShotTracked(key, source.Get(), 1, Language::NONE, clipIndex) : 0.f;
}

engine::Routine MainMenuController::IntroNarration() {
  co_yield engine::WaitForSeconds{Say("bg_splash", -1)};
  engine::Random& random = world().random();
  // The lines are decoded in the quiet after the splash sound, not in the frame each one begins
  // (nor in the menu's first frame); the idle prompt says lines of the same keys.
  if (AudioHolder::GetLanguage() == Language::ENGLISH) {
    AudioHolder::Prepare({"mm_prelude", "mm_intro", "mm_intro_m"});
    // One draw picks the prelude: 0.7 gives clips 0 and 1 in turn, 0.3 gives clip 2 alone.
    const bool longPrelude = random.Value() > 0.5f;
    co_yield engine::WaitForSeconds{1};
    if (longPrelude) {
      co_yield engine::WaitForSeconds{Say("mm_prelude", 0)};
      co_yield engine::WaitForSeconds{Say("mm_prelude", 1)};
    } else {
      co_yield engine::WaitForSeconds{Say("mm_prelude", 2)};
    }
    // A second draw, separate from the prelude's; the chosen voice is kept for both lines.
    const char* voice = random.Value() > 0.5f ? "mm_intro" : "mm_intro_m";
    co_yield engine::WaitForSeconds{Say(voice, 0)};
    co_yield engine::WaitForSeconds{Say(voice, 1)};
  } else {
    AudioHolder::Prepare({"mm_intro"});
    // The other languages have no prelude here, so a longer pause stands in its place.
    co_yield engine::WaitForSeconds{5};
    co_yield engine::WaitForSeconds{Say("mm_intro", 0)};
    co_yield engine::WaitForSeconds{Say("mm_intro", 1)};
  }
}

// Never ends by itself and has to be cancelled. It uses clips 2 and 3 of the keys whose clips 0
// and 1 belong to the welcome.
engine::Routine MainMenuController::TakeActionMessage() {
  engine::Random& random = world().random();
  for (;;) {
    // Drawn anew each round, so the voice can change between rounds but not between the two lines
    // of one.
    const bool male = AudioHolder::GetLanguage() == Language::ENGLISH && random.Value() > 0.5f;
    const char* voice = male ? "mm_intro_m" : "mm_intro";
    co_yield engine::WaitForSeconds{Say(voice, 2)};
    co_yield engine::WaitForSeconds{1};
    co_yield engine::WaitForSeconds{Say(voice, 3)};
    co_yield engine::WaitForSeconds{random.Range(5.f, 7.f)};
  }
}

void MainMenuController::FixedUpdate() {
  if (IsRoutineActive("audio_intro")) return;
  noInputTimer += world().time().deltaTime;
  const MenuController* controller = menuController.Get();
  // The timer runs on whichever screen is current, so after a long stay elsewhere without a reset
  // the prompt can start as soon as the main screen is back. It is not set back when the prompt
  // starts; the check for an active routine is what prevents a second start.
  if (noInputTimer > kIdleSeconds && !IsRoutineActive("action_message") && controller && mainScreen.Get() &&
      controller->currentScreen.Get() == mainScreen.Get())
    StartRoutine("action_message", TakeActionMessage());
}

void MainMenuController::OnDestroy() { ResetNoInputTimer(); }

void MainMenuController::ResetNoInputTimer() {
  CancelRoutine("action_message");
  noInputTimer = 0;
}

// Cancelling a routine holds back its next line, while stopping the source cuts the line being
// spoken, so both are needed.
void MainMenuController::StopNarration() {
  if (IsRoutineActive("action_message")) {
    ResetNoInputTimer();
    if (engine::AudioSource* s = source.Get()) s->Stop();
  }
  if (IsRoutineActive("audio_intro")) {
    CancelRoutine("audio_intro");
    if (engine::AudioSource* s = source.Get()) s->Stop();
  }
}

void MainMenuController::FadeLogo() {
  if (TweenBase* tween = logoTween.Get()) tween->PlayBackward(true);
}

void MainMenuController::OnOpenerFinished() { onOpenerFinished.Invoke(); }

void MainMenuController::SetMasterVolume(float value) {
  if (AudioHolder* audio = AudioHolder::instance.Get()) audio->SetMasterVolume(value);
}

void MainMenuController::SetBGVolume(float value) {
  if (AudioHolder* audio = AudioHolder::instance.Get()) audio->AudioVolume(value);
}

void MainMenuController::SetLanguage(int language) {
  // The number is cast without a range check, so the caller must pass a value of
  // LocalizationLanguage.
  LocalizationManager::InvokeOnLanguage(static_cast<LocalizationLanguage>(language));
}

void RegisterMainMenuController(engine::TypeRegistry& r) {
  r.Component<MainMenuController, MainMenuDriver>("MainMenuController")
      .Field("logoTween", &MainMenuController::logoTween)
      .Field("onOpenerFinished", &MainMenuController::onOpenerFinished)
      .Field("menuController", &MainMenuController::menuController)
      .Field("mainScreen", &MainMenuController::mainScreen)
      .Method("StopNarration", &MainMenuController::StopNarration)
      .Method("FadeLogo", &MainMenuController::FadeLogo)
      .Method("OnOpenerFinished", &MainMenuController::OnOpenerFinished)
      .Method("SetMasterVolume", &MainMenuController::SetMasterVolume)
      .Method("SetBGVolume", &MainMenuController::SetBGVolume)
      .Method("SetLanguage", &MainMenuController::SetLanguage)
      .Method("SetDaytimeMode", &MainMenuController::SetDaytimeMode);
}

}  // namespace quibbo
