// The tracing flow around the judgement: navigation and the picker, the intro and the shape's
// narration, stroke, stage and shape completion, the background of each shape, saved progress.
//
// Narration (the screen's own channel), English and Punjabi:
//
// | moment              | English                                  | Punjabi                      |
// |---------------------|------------------------------------------|------------------------------|
// | the scene opens     | 1 s, the group's intro                   | 1 s of quiet                 |
// | every shape load    | (after the intro) 1 s, "t_trace_<group>",| 1 s, 0.6 s, the name, 0.48 s,|
// |                     | 0.6 s, the name, 0.48 s                  | "t_trace"                    |
// | stage one completed | "t_two_more_<l|s|n>"                     | —                            |
#include <algorithm>

#include "app/shell/GameManager.h"
#include "app/shell/ShapeProgress.h"
#include "core/audio/AudioHolder.h"
#include "core/characters/QuibboAnimated.h"
#include "core/tween/ColorTween.h"
#include "core/ui/screens/MenuController.h"
#include "data/SerializedShapesData.h"
#include "data/ShapeData.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "games/tracing/ShapeSelectScreen.h"
#include "games/tracing/TraceSpline.h"
#include "games/tracing/TracingAppBGImage.h"
#include "games/tracing/TracingGameScreen.h"
#include "games/tracing/TracingStarWidget.h"

namespace quibbo {

namespace {

constexpr float kStagePause = 1.5f;
constexpr float kShipDelay = 1.3f;
constexpr float kNextShapeDelay = 3;
constexpr int kLineCompleteVariants = 6;

bool IsGroup(const char* group) { return TracingGameScreen::TAG_TO_LOAD == group; }

// A group that is neither letters nor shapes gets the numbers intro, so this never returns null,
// unlike the two functions below.
const char* IntroKey() { return IsGroup("Letter") ? "t_letters_intro" : IsGroup("Shape") ? "t_shapes_intro" : "t_numbers_intro"; }

// The English line before a shape's name, none for a group without one.
const char* TraceKey() {
  return IsGroup("Letter") ? "t_trace_letter" : IsGroup("Shape") ? "t_trace_shape" : IsGroup("Number") ? "t_trace_number" : nullptr;
}

// The English line after a shape's first stage, none for a group without one.
const char* TwoMoreKey() {
  return IsGroup("Letter") ? "t_two_more_l" : IsGroup("Shape") ? "t_two_more_s" : IsGroup("Number") ? "t_two_more_n" : nullptr;
}

}  // namespace

// Returns the seconds a caller should wait for the line to end. Without an audio holder that is 0,
// so the narration routines go straight on to their next pause.
float TracingGameScreen::PlayOnSource(const std::string& key) {
  AudioHolder* audio = AudioHolder::instance.Get();
  return audio ? audio->PlaySfxOneShotTracked(key, source.Get(), 1, Language::NONE, -1) : 0.f;
}

float TracingGameScreen::PlaySelf(const std::string& key, int clipIndex) {
  AudioHolder* audio = AudioHolder::instance.Get();
  return audio ? audio->PlaySelfSfxOneShotTracked(key, 1, Language::NONE, clipIndex) : 0.f;
}

void TracingGameScreen::Next() {
  const int count = GroupSize();
  if (count == 0) return;
  // Wraps at the end: in a group of 10, index 9 goes to 0. An empty group has already returned,
  // since there is no index to load.
  currentlyLoaded = currentlyLoaded + 1 >= count ? 0 : currentlyLoaded + 1;
  LoadShape(currentlyLoaded);
}

void TracingGameScreen::Previous() {
  const int count = GroupSize();
  if (count == 0) return;
  // Wraps the other way: in a group of 10, index 0 goes to 9.
  currentlyLoaded = currentlyLoaded <= 0 ? count - 1 : currentlyLoaded - 1;
  LoadShape(currentlyLoaded);
}

void TracingGameScreen::OpenShapeSelectScreen() {
  if (shapeSelectScreen) shapeSelectScreen->Open(TAG_TO_LOAD);
}

void TracingGameScreen::SubscribeToPicker() {
  if (!shapeSelectScreen) return;
  const engine::Ref<TracingGameScreen> self(this);
  // The picker keeps this callback, so it holds a Ref and tests it at each tap instead of
  // capturing a bare this. Each call adds another handler, so subscribe once per picker.
  shapeSelectScreen->onTap.push_back([self](const std::string& tag, int index) {
    if (self) self->LoadShape(tag, index);
  });
}

void TracingGameScreen::LoadShape(const std::string& /*tag: the group stays TAG_TO_LOAD*/, int index) {
  currentlyLoaded = index;
  if (menuController) menuController->CloseCurrentScreen();
  LoadShape(index);
}

void TracingGameScreen::DecodeEffectsAhead() {
  // What a stroke's end, a failure and a stage's end play at once: decoded in the background
  // now, not by the frame that plays them first.
  AudioHolder::DecodeAhead({"t_line_complete", "t_line_fail", "t_negative", "t_ship", TwoMoreKey()});
}

engine::Routine TracingGameScreen::IntroRoutine(engine::Ref<TracingGameScreen> self) {
  AudioHolder::Prepare({IntroKey()});  // lines decode as their sequence begins, not as each is said
  co_yield engine::WaitForSeconds{1};
  if (!self) co_return;
  // In other languages the routine ends after the quiet second. PlayNaration waits for this
  // routine to stop being active, so its length delays the first shape's narration.
  if (AudioHolder::GetLanguage() == Language::ENGLISH) co_yield engine::WaitForSeconds{self->PlayOnSource(IntroKey())};
}

engine::Routine TracingGameScreen::PlayNaration(engine::Ref<TracingGameScreen> self) {
  // Asked for before waiting on the intro, so the lines have that time to decode. The screen or
  // its shape can go away during any wait, which is why self is tested after each one.
  if (self && self->currentShape) AudioHolder::Prepare({TraceKey(), self->currentShape->shapeName.c_str(), "t_trace"});
  while (self && self->IsRoutineActive(kIntro)) co_yield nullptr;
  if (!self) co_return;
  co_yield engine::WaitForSeconds{1};
  if (!self) co_return;
  const bool english = AudioHolder::GetLanguage() == Language::ENGLISH;
  if (english) {
    if (const char* key = TraceKey()) co_yield engine::WaitForSeconds{self->PlayOnSource(key)};
    if (!self) co_return;
  }
  co_yield engine::WaitForSeconds{0.6f};
  if (!self || !self->currentShape) co_return;
  // The name is read when it is said, not when the routine began, so it belongs to the shape
  // current at that moment.
  co_yield engine::WaitForSeconds{self->PlayOnSource(self->currentShape->shapeName)};
  if (!self) co_return;
  co_yield engine::WaitForSeconds{0.48f};
  if (!self) co_return;
  if (AudioHolder::GetLanguage() == Language::PUNJABI) co_yield engine::WaitForSeconds{self->PlayOnSource("t_trace")};
}

void TracingGameScreen::SplineFinished(engine::Vec2 /*position*/) {
  // The stroke's place in the list decides what follows: another stroke, or the end of the stage.
  // A current stroke that is not in the list ends nothing.
  const auto at = std::find(splines.begin(), splines.end(), currentSpline_);
  if (at == splines.end()) return;
  const std::size_t k = static_cast<std::size_t>(at - splines.begin());
  // The clip goes round with the stroke number: strokes 0 to 5 take clips 0 to 5, and stroke 6
  // takes clip 0 again.
  PlaySelf("t_line_complete", static_cast<int>(k % kLineCompleteVariants));
  // Set before the stroke changes: JudgeMove then keeps testing the finger against the finished
  // stroke, and running on past its end does not count as a failure of the next one.
  justFinishedSpline = true;
  if (k + 1 < splines.size()) {
    SetCurrentSpline(splines[k + 1]);
    return;
  }
  // Stops all judging at once; JudgeMove tests this flag again right after calling here. It stays
  // off until the "progression" routine has reset the shape.
  isGameGoing = false;
  isDrawing = false;
  justFinishedSpline = false;
  if (currentShape) GameManager::LogTracingGameStageComplete(currentShapeProgression, currentShape->shapeName);
  // CompleteStage uses bgImage without testing it, so the test is made here.
  if (stage() == TracingAppLevelStage::THREE) CompleteShape();
  else if (bgImage) CompleteStage();
}

void TracingGameScreen::CompleteShape() {
  if (currentShape) PlaySelf(currentShape->shapeName);
  if (tracingStarWidget) tracingStarWidget->SetProgress(3);
  if (currentSpline_) currentSpline_->Hide(kStrokeFade, true);
  PlaySelf("t_ship");
  const engine::Ref<TracingGameScreen> self(this);
  StartRoutine("spaceshipIdle", kShipDelay, [self] {
    if (!self) return;
    engine::Animator* ship = self->spaceShipParent.Get();
    if (ship) ship->SetTrigger("action");
    // The markers go into the ship's first child. With no ship or no child they stay where they
    // are, but the list is emptied all the same.
    engine::Transform* window = ship && ship->transform().childCount() > 0 ? ship->transform().GetChild(0) : nullptr;
    for (const auto& marker : self->markers)
      if (marker && window) marker->MoveTo(engine::Ref<engine::GameObject>(&window->gameObject()));
    self->markers.clear();
  }, {});
  if (bgImage) bgImage->CancelAnimatedTrail();
  StartRoutine("next", kNextShapeDelay, [self] {
    if (!self) return;
    // The drawn lines go before Next, while bgImage still means the image of the finished shape.
    if (self->bgImage) self->bgImage->HideRenderers();
    self->Next();
  }, [self] {
    if (self && self->bgImage) self->bgImage->HideRenderers();
  });
}

void TracingGameScreen::CompleteStage() {
  // Raised first, so the stage tested below is the one being entered: finishing the first pass
  // makes it 1, stage TWO, and the widget shows 1.
  ++currentShapeProgression;
  if (currentSpline_) currentSpline_->Hide(kStrokeFade, true);
  if (tracingStarWidget) tracingStarWidget->SetProgress(currentShapeProgression);
  const engine::Ref<TracingGameScreen> self(this);
  if (stage() == TracingAppLevelStage::TWO) {
    bgImage->HideGraphics();
    for (const auto& stroke : splines) stroke->Hide(kStrokeFade, true);
    bgImage->CancelAnimatedTrail();
    if (AudioHolder::GetLanguage() == Language::ENGLISH)
      if (const char* key = TwoMoreKey()) PlayOnSource(key);
    // The 1.5 s leave time for the strokes to fade before they are reset and shown again. Play is
    // switched back on last, so no touch is judged against strokes still being reset.
    StartRoutine("progression", kStagePause, [self] {
      if (!self) return;
      self->ResetShape();
      if (self->bgImage) {
        self->bgImage->HideRenderers();
        if (self->bgImage->graphics) self->bgImage->graphics->SetEnabled(false);
      }
      for (const auto& stroke : self->splines) stroke->Show(false, true, kStrokeFade);
      if (self->currentSpline_) self->currentSpline_->SetPointersColorState(true);
      self->isGameGoing = true;
    });
    return;
  }
  // Stage three: the shape counts as learnt from here on.
  if (currentShape && shapes) {
    // currentShape points into shapesData, so its distance from the first element is the shape's
    // index, which also picks its progress key: the third shape gives 2.
    const auto index = static_cast<std::size_t>(currentShape - shapes->shapesData.data());
    if (index < progressKeys_.size()) ShapeProgress::SetMark(world().settings(), progressKeys_[index], true);
  }
  if (currentSpline_ && currentSpline_->dashColorTween) currentSpline_->dashColorTween->StopTween(true);
  for (const auto& stroke : splines) stroke->Hide(kStrokeFade, true);
  // Unlike the stage before, the strokes hidden above are not shown again here; only the reset and
  // the clearing of the drawn lines come before play resumes.
  StartRoutine("progression", kStagePause, [self] {
    if (!self) return;
    self->ResetShape();
    if (self->bgImage) self->bgImage->HideRenderers();
    self->isGameGoing = true;
  });
}

void TracingGameScreen::ChooseBackground() {
  // In the same order as bgRenderers, since the two are paired by index. Only the first renderer
  // active in the hierarchy is painted.
  const std::vector<std::shared_ptr<engine::Sprite>>* pictures[] = {&ipadBGs, &iphoneBGs, &iphoneXBGs};
  for (std::size_t i = 0; i < bgRenderers.size() && i < 3; ++i) {
    engine::SpriteRenderer* target = bgRenderers[i].Get();
    if (target && target->gameObject().activeInHierarchy()) {
      LoadBG(target, *pictures[i]);
      return;
    }
  }
}

void TracingGameScreen::LoadBG(engine::SpriteRenderer* target, const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
  if (!target || sprites.empty()) return;
  if (IsGroup("Letter") || IsGroup("Number") || IsGroup("Shape")) {
    // Five letters in a row share a picture, while numbers and shapes change it each time: letters
    // 0 to 4 give 0, letters 5 to 9 give 1.
    const int n = IsGroup("Letter") ? currentlyLoaded / 5 : currentlyLoaded;
    const int count = static_cast<int>(sprites.size());
    // Brings any n into the list, negative ones too: with 4 pictures, 5 gives 1, and -1 gives (-1
    // + 4) % 4 = 3.
    loadedBGIndex = ((n % count) + count) % count;
  }
  // For any other group the index is left as it was and may not fit this list, so it is checked;
  // outside the list the old sprite stays.
  if (loadedBGIndex >= 0 && loadedBGIndex < static_cast<int>(sprites.size()))
    target->sprite = sprites[static_cast<std::size_t>(loadedBGIndex)];
}

void TracingGameScreen::ResetWinAnimation() {
  if (tracingStarWidget) tracingStarWidget->SetProgress(0);
}

bool TracingGameScreen::GetShapePPState(const std::string& id) { return ShapeProgress::GetShapePPState(id); }

void TracingGameScreen::SetShapePPState(const std::string& id, bool state) { ShapeProgress::SetShapePPState(id, state); }

// AddFailLine calls this for a failure, except while the finger is still counted as over the
// stroke just finished.
void TracingGameScreen::FailureHaptic() { GameManager::Vibrate(engine::HapticPattern::Failure); }

}  // namespace quibbo
