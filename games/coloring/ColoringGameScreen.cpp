// The colouring game's screen: pictures, palette, narration, the idle prompt and the win.
//
// Index: start · pictures · building a picture · palette · prompt · win · registration
#include "games/coloring/ColoringGameScreen.h"

#include "app/shell/GameManager.h"
#include "core/audio/AudioHolder.h"
#include "core/ui/controls/ToggleExtended.h"
#include "core/vfx/ConfettiPSystemController.h"
#include "engine/audio/AudioSource.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "games/coloring/ColoringGameColorWidget.h"
#include "games/coloring/ColoringShape.h"
#include "games/coloring/ColoringShapePiece.h"

namespace quibbo {

namespace {
// These three name routines: starting, testing and cancelling one must use the same key.
constexpr const char* kIntro = "delayed_intro";
constexpr const char* kActionMessage = "action_message";
constexpr const char* kLilWin = "lilWin";
constexpr float kIdleSeconds = 15;
constexpr float kPictureDepth = 7;
constexpr float kLayerDepth = -0.2f;  // local z per depth layer: a higher layer is nearer
}  // namespace

std::string ColoringGameScreen::TAG_TO_LOAD = "Quibbo";

ColoringGameScreen::ColoringGameScreen() { bgAudioVolume = 0.5f; }

// Missing data counts as no pictures, so a test against this count also guards the uses of
// shapesData that follow it.
int ColoringGameScreen::pictureCount() const {
  return shapesData ? static_cast<int>(shapesData->shapes.list.size()) : 0;
}

// The result is the time, in seconds, that the intro waits before its next line. Without a player
// it is 0, and the routines run on in silence.
float ColoringGameScreen::Play(const char* key, int clipIndex) {
  AudioHolder* player = AudioHolder::instance.Get();
  return player ? player->PlaySfxOneShotTracked(key, source.Get(), 1, Language::NONE, clipIndex) : 0.f;
}

// ---- start -----------------------------------------------------------------------------------

void ColoringGameScreen::Awake() {
  GenericGameScreen::Awake();
  source = gameObject().GetComponent<engine::AudioSource>();
}

void ColoringGameScreen::Start() {
  GenericGameScreen::Start();
  AudioHolder::DecodeAhead({"game_won"});  // the frame of the last piece decodes nothing
  // With no pictures nothing starts: no intro, no music, no palette.
  if (pictureCount() == 0) return;
  // The choice is stored, so Next and Previous go on from it: a random 2 of 5 pictures is followed
  // by 3.
  if (shapeToLoad < 0) shapeToLoad = world().random().Range(0, pictureCount());
  LoadShape(shapeToLoad, true);
}

void ColoringGameScreen::OnDestroy() {
  if (IsRoutineActive(kIntro)) CancelRoutine(kIntro);
}

// ---- pictures --------------------------------------------------------------------------------

void ColoringGameScreen::LoadShape(int index, bool extended) {
  // Tested before anything is touched, so a bad index leaves the current picture, palette and
  // music as they are. It also guards the subscript below.
  if (index < 0 || index >= pictureCount()) return;
  StartRoutine(kIntro, IntroRoutine(extended));  // refused while an intro still speaks

  AudioHolder* player = AudioHolder::instance.Get();
  // Music is started only when none is held. Moving on by hand keeps the track playing; after a
  // win bgAudio is null, so the next picture starts it again.
  if (!bgAudio && player) bgAudio = player->PlayBGAudio(bgAudioType, true, bgAudioVolume, 0.6f, Language::NONE, -1);

  if (ColoringShape* old = currentShape.Get()) {
    // Unsubscribed first, so the outgoing picture can no longer report a completion to this
    // screen. It has to happen before completeToken_ is overwritten for the new picture.
    old->UnsubscribeComplete(completeToken_);
    old->Disable();
    old->Hide();
  }
  // Cleared before building, so an entry without a shape, or a failed Build, leaves no current
  // picture rather than the hidden old one.
  currentShape = nullptr;
  const auto& entry = shapesData->shapes.list[static_cast<std::size_t>(index)];
  if (entry.shape) {
    if (ColoringShape* shape = Build(*entry.shape)) {
      currentShape = shape;
      shape->gameplayScreen = this;
      shape->Show();
      // The callback holds a Ref and tests it, not a bare this, so a notice that arrives after the
      // screen is gone does nothing.
      completeToken_ = shape->SubscribeComplete([self = engine::Ref<ColoringGameScreen>(this)](ColoringShape& s) {
        if (self) self->OnShapeComplete(s);
      });
      SetData(shape->colors.list);
    }
  }
  // Without this, a child who moves on during the confetti would be moved on again when the win
  // routine reaches its own Next(). When that routine is itself the caller, Next() is its last
  // statement, so no later step is lost.
  if (IsRoutineActive(kLilWin)) CancelRoutine(kLilWin);
  ResetNoInputTimer();
}

void ColoringGameScreen::Next() {
  if (pictureCount() == 0) return;
  // Wraps at the end: with 5 pictures, 4 is followed by 0. The starting value −1 also leads to 0.
  shapeToLoad = shapeToLoad + 1 >= pictureCount() ? 0 : shapeToLoad + 1;
  LoadShape(shapeToLoad, false);
}

void ColoringGameScreen::Previous() {
  if (pictureCount() == 0) return;
  // Wraps at the start: with 5 pictures, 0 goes back to 4, and so does −1.
  shapeToLoad = shapeToLoad <= 0 ? pictureCount() - 1 : shapeToLoad - 1;
  LoadShape(shapeToLoad, false);
}

// ---- building a picture ----------------------------------------------------------------------

// The frame is copied inactive, the pieces are added under it, and only then does it come alive:
// the picture finds its pieces at creation and each piece its picture and its dot.
ColoringShape* ColoringGameScreen::Build(const ColoringPicture& picture) {
  // Null tells LoadShape that there is nothing to show; it then leaves the palette alone too.
  if (!shapeTemplate || !pieceTemplate || !pieceParent) return nullptr;
  engine::GameObject& frame = shapeTemplate->gameObject();
  // The template is switched off only for the moment of copying and then gets back the state it
  // had, whichever that was.
  const bool wasActive = frame.activeSelf();
  frame.SetActive(false);
  engine::GameObject* copy = world().Instantiate(frame, &pieceParent->transform());
  frame.SetActive(wasActive);
  copy->transform().SetLocalScale({1, 1, 1});
  copy->transform().SetLocalPosition({0, 0, kPictureDepth});
  // The outline is optional: a frame without this child, or a child without a renderer, still
  // gives a playable picture.
  if (engine::Transform* outline = copy->transform().Find("Outline"))
    if (auto* lines = outline->gameObject().GetComponent<engine::SpriteRenderer>()) lines->sprite = picture.outlineSprite;

  ColoringShape* shape = copy->GetComponent<ColoringShape>();
  shape->shapeName = picture.shapeName;
  shape->colors = picture.colors;
  int order = 0;
  for (const ColoringPieceData& data : picture.pieces) {
    engine::GameObject* piece = world().Instantiate(*pieceTemplate, &copy->transform());
    // Numbers the pieces from 0 in list order, as "<shapeName> piece 0", "<shapeName> piece 1" and
    // so on.
    piece->SetName(picture.shapeName + " piece " + std::to_string(order++));
    // Layer 1 lies at −0.2 and layer 3 at −0.6, so where two pieces overlap the one with the
    // higher zOffset is in front.
    piece->transform().SetLocalPosition({0, 0, static_cast<float>(data.zOffset) * kLayerDepth});
    if (auto* collider = piece->GetComponent<engine::PolygonCollider2D>()) collider->SetPoints(data.polygon);
    if (auto* p = piece->GetComponent<ColoringShapePiece>()) {
      p->color = data.color;
      p->markerLocation = data.markerLocation;
      p->zOffset = data.zOffset;
    }
  }
  copy->SetActive(true);
  return shape;
}

// ---- palette ---------------------------------------------------------------------------------

void ColoringGameScreen::SetData(const std::vector<engine::Color>& colors) {
  if (engine::RectTransform* parent = colorwidgetsParent.Get()) {
    // Removes every child of the palette's parent, not only the buttons in colorWidgets, so
    // nothing meant to last may be placed there.
    for (engine::Transform* child : parent->children()) world().Destroy(&child->gameObject());
    // The old buttons leave the group now, so the new first one is the only one on.
    for (const auto& w : colorWidgets)
      if (w && w->toggle) w->toggle->SetGroup(nullptr);
  }
  // Emptied before the early return, so the list never keeps buttons of the previous picture.
  colorWidgets.clear();
  if (!colorWidgetTemplate || !colorwidgetsParent) return;
  // One button per entry, in list order; a colour listed twice gets two buttons.
  for (const engine::Color& c : colors) {
    auto* widget = world().Instantiate(*colorWidgetTemplate, colorwidgetsParent.Get());
    widget->transform().SetLocalScale({1, 1, 1});
    widget->SetData(c);
    colorWidgets.emplace_back(widget);
  }
  // The first colour is picked for the child: quietly, without the click a finger's pick makes.
  if (!colorWidgets.empty() && colorWidgets.front()->toggle) {
    // Setting the toggle quietly sends no notice, so OnToggleState is called by hand to grow the
    // button and set selectedColor. The order matters, because that method reads the toggle's
    // state and ignores its argument.
    colorWidgets.front()->toggle->SetIsOnWithoutNotify(true);
    colorWidgets.front()->OnToggleState(true);
  }
}

// ---- prompt ----------------------------------------------------------------------------------

void ColoringGameScreen::ResetNoInputTimer() {
  // Stops a prompt that is already repeating as well as restarting the count, so after a pick the
  // child gets the full 15 s again.
  if (IsRoutineActive(kActionMessage)) CancelRoutine(kActionMessage);
  noInputTimer = 0;
}

void ColoringGameScreen::FixedUpdate() {
  noInputTimer += world().time().fixedDeltaTime;
  // The timer keeps rising while the prompt repeats, so the check for an active routine is what
  // keeps this from asking for a new one at every fixed step.
  if (noInputTimer > kIdleSeconds && !IsRoutineActive(kActionMessage)) StartRoutine(kActionMessage, TakeActionMessage());
}

engine::Routine ColoringGameScreen::TakeActionMessage() {
  // Has no end of its own and stops only when cancelled. The 5 to 10 s run from the start of a
  // clip, not its end, since the length Play returns is not used.
  for (;;) {
    Play("c_take_action", -1);
    co_yield engine::WaitForSeconds{world().random().Range(5.f, 10.f)};
  }
}

// Languages other than English get one line. In English a draw above 0.5, say 0.7, plays clip 0
// alone; a draw of 0.3 plays clips 1, 2 and 3 on the first picture and only clip 2 on later ones.
// Each wait lasts as long as Play reports, so the lines follow one another.
engine::Routine ColoringGameScreen::IntroRoutine(bool extended) {
  // Decoded as the intro begins, not in the frame each line begins.
  AudioHolder::Prepare({"c_intro"});
  co_yield engine::WaitForSeconds{1};
  if (AudioHolder::GetLanguage() != Language::ENGLISH) {
    co_yield engine::WaitForSeconds{Play("c_intro", -1)};
    co_return;
  }
  if (world().random().Value() > 0.5f) {
    co_yield engine::WaitForSeconds{Play("c_intro", 0)};
    co_return;
  }
  if (!extended) {
    co_yield engine::WaitForSeconds{Play("c_intro", 2)};
    co_return;
  }
  for (int clip = 1; clip <= 3; ++clip) co_yield engine::WaitForSeconds{Play("c_intro", clip)};
}

// ---- win -------------------------------------------------------------------------------------

void ColoringGameScreen::OnShapeComplete(ColoringShape& shape) {
  GameManager::LogColoringGameMandalaComplete(shape.shapeName);
  // A routine still active under this key would stand in the way of the new one, so it is
  // cancelled first.
  if (IsRoutineActive(kLilWin)) CancelRoutine(kLilWin);
  // The cleanup below captures its own copy of the reference, not the screen, so it does not
  // depend on the screen still being there.
  const engine::Ref<ConfettiPSystemController> c = confetti;
  StartRoutine(kLilWin, SampleWinRoutine(), {}, [c] {
    if (c) c->Stop();
  });
}

engine::Routine ColoringGameScreen::SampleWinRoutine() {
  if (AudioHolder* player = AudioHolder::instance.Get()) player->StopBGAudio(bgAudio, 0.5f);
  // Forgetting the stopped track is what lets LoadShape start the music again for the next
  // picture.
  bgAudio = nullptr;
  Play("game_won", -1);
  co_yield engine::WaitForSeconds{0.5f};
  if (ConfettiPSystemController* c = confetti.Get()) c->Play(4);
  co_yield engine::WaitForSeconds{4};
  Next();
}

// Stops only the confetti. A win routine in progress runs on and still moves to the next picture.
void ColoringGameScreen::ResetWinAnimation() {
  if (ConfettiPSystemController* c = confetti.Get()) c->Stop();
}

// ---- registration ----------------------------------------------------------------------------

void RegisterColoringGameScreen(engine::TypeRegistry& r) {
  // Running state such as currentShape, colorWidgets and noInputTimer is not listed, because the
  // screen fills it in itself.
  r.Component<ColoringGameScreen, GenericGameScreen>("ColoringGameScreen")
      .Field("confetti", &ColoringGameScreen::confetti)
      .Field("colorWidgetTemplate", &ColoringGameScreen::colorWidgetTemplate)
      .Field("colorwidgetsParent", &ColoringGameScreen::colorwidgetsParent)
      .Field("pieceParent", &ColoringGameScreen::pieceParent)
      .Field("shapesData", &ColoringGameScreen::shapesData)
      .Field("shapeToLoad", &ColoringGameScreen::shapeToLoad)
      .Field("shapeTemplate", &ColoringGameScreen::shapeTemplate)
      .Field("pieceTemplate", &ColoringGameScreen::pieceTemplate)
      .Method("Next", &ColoringGameScreen::Next)
      .Method("Previous", &ColoringGameScreen::Previous)
      .Method("ResetNoInputTimer", &ColoringGameScreen::ResetNoInputTimer)
      .Method("ResetWinAnimation", &ColoringGameScreen::ResetWinAnimation);
}

}  // namespace quibbo
