// ColoringGameScreen: the colouring game. It shows one picture at a time with a palette of
// exactly its colours; a piece fills when the child taps it with its colour picked. A finished
// picture brings the win sound and confetti, and the next picture 4.5 s later. An idle child is
// prompted by voice after 15 s, and again every 5 to 10 s, until they pick or fill.
//
// | routine          | runs                                                   | cancelled by      |
// |------------------|--------------------------------------------------------|-------------------|
// | "delayed_intro"  | 1 s, then "c_intro" (long or short form)               | the screen's end  |
// | "action_message" | "c_take_action", 5–10 s, again, without end            | ResetNoInputTimer |
// | "lilWin"         | music out, "game_won", 0.5 s, confetti 4 s, Next()     | a new picture     |
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/screens/GenericGameScreen.h"
#include "data/ColoringShapesData.h"
#include "engine/base/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioSource;
class RectTransform;
struct Prefab;
}  // namespace engine

namespace quibbo {

class ColoringGameColorWidget;
class ColoringShape;
class ConfettiPSystemController;

class ColoringGameScreen : public GenericGameScreen {
 public:
  // The main screen's tag for this game; the game does not read it.
  static std::string TAG_TO_LOAD;

  ColoringGameScreen();

  engine::Ref<ConfettiPSystemController> confetti;
  engine::Ref<ColoringGameColorWidget> colorWidgetTemplate;
  engine::Ref<engine::RectTransform> colorwidgetsParent;
  engine::Ref<engine::GameObject> pieceParent;
  std::shared_ptr<ColoringShapesData> shapesData;
  int shapeToLoad = -1;  // −1: the first picture of a visit is chosen at random
  // What a picture is built from: its frame (the ColoringShape with materials, dot and fade) and
  // one piece (collider, surface, renderer, ColoringShapePiece).
  engine::Ref<ColoringShape> shapeTemplate;
  engine::Ref<engine::GameObject> pieceTemplate;

  engine::Ref<engine::AudioSource> source;
  std::vector<engine::Ref<ColoringGameColorWidget>> colorWidgets;
  float noInputTimer = 0;  // seconds
  engine::Color selectedColor{};
  engine::Ref<ColoringShape> currentShape;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  void LoadShape(int index, bool extended);
  void Next();
  void Previous();
  void SetData(const std::vector<engine::Color>& colors);
  void ResetNoInputTimer();
  void OnShapeComplete(ColoringShape& shape);
  void ResetWinAnimation();

  engine::Routine IntroRoutine(bool extended);
  engine::Routine TakeActionMessage();
  engine::Routine SampleWinRoutine();

 private:
  int pictureCount() const;
  // A new picture object for `picture` under `pieceParent`, its pieces built, not yet awake.
  ColoringShape* Build(const ColoringPicture& picture);
  float Play(const char* key, int clipIndex);
  int completeToken_ = 0;
};

void RegisterColoringGameScreen(engine::TypeRegistry& registry);

}  // namespace quibbo
