// TracingGameScreen: the screen of the tracing scene. It loads one shape at a time, turns each
// stroke into a chain of trace points in world space with a dashed guide line and arrows,
// judges the child's finger against the points, and runs the three stages of a shape with their
// stars, narration, saved progress and the celebration at the end.
//
// Index of the implementation:
//   TracingGameScreen.cpp     start, loading a shape, stage presentation, drawn lines, registry
//   TracingGameJudgement.cpp  touch-down, move and touch-up; intersections; fail lines
//   TracingGameFlow.cpp       navigation, intro and narration, stroke and stage completion,
//                             backgrounds, saved progress
//
// The judgement of one finger, in brief:
//
// | event      | accepted when                                   | otherwise                        |
// |------------|-------------------------------------------------|----------------------------------|
// | touch-down | it touches the stroke's first point, or a point  | reset of the stroke, haptic, no  |
// |            | ≤ 0.45 along the chain from it                   | sound                            |
// | move       | ≥ newPointDistance; points are taken in order;   | off-path travel past the fail    |
// |            | progress refills the fail buffer                 | buffer adds up; past errorSpace: |
// |            |                                                 | reset, "t_line_fail", haptic     |
// | touch-up   | the stroke is complete, or this touch has just   | reset of the stroke, haptic, no  |
// |            | completed the one before (the finger still over  | sound                            |
// |            | it, or nothing of this one reached yet)          |                                  |
//
// While the finger is still over the stroke it has just completed, its moves use up no fail
// buffer: finishing a stroke to its very end is never a failure.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/screens/GenericGameScreen.h"
#include "engine/base/Math.h"
#include "engine/object/Ref.h"
#include "games/tracing/MarkerPool.h"
#include "games/tracing/TracingAppBGImage.h"
#include "games/tracing/TracingAppLevelStage.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class LineRenderer;
class Material;
class SpriteRenderer;
struct Sprite;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class Badge;
class QuibboAnimated;
class ShapeSelectScreen;
class TraceSpline;
class TracingAppBGImage;
class TracingStarWidget;
struct ShapeData;
struct SerializedShapesData;

class TracingGameScreen : public GenericGameScreen {
 public:
  static constexpr const char* SHAPES_KEY = "shapes_";
  static std::string TAG_TO_LOAD;  // the group to play; the main screen sets it before the scene loads

  // Scene data.
  engine::Ref<ShapeSelectScreen> shapeSelectScreen;
  std::vector<engine::Ref<QuibboAnimated>> monsters;  // marker templates
  engine::Ref<TracingStarWidget> tracingStarWidget;
  engine::Ref<engine::GameObject> shapeParent;        // kept at the world origin with unit scale
  engine::Ref<Badge> pronounciation;
  engine::Ref<engine::Animator> spaceShipParent;
  engine::Ref<TracingAppBGImage> bgImageTemplate;
  engine::Ref<engine::GameObject> arrowStartTemplate;
  engine::Ref<engine::GameObject> arrowEndTemplate;
  std::vector<std::shared_ptr<engine::Sprite>> ipadBGs;
  std::vector<std::shared_ptr<engine::Sprite>> iphoneBGs;
  std::vector<std::shared_ptr<engine::Sprite>> iphoneXBGs;
  std::vector<engine::Ref<engine::SpriteRenderer>> bgRenderers;  // one per format, in that order
  float errorSpace = 0.2f;        // world units of off-path travel before an attempt fails
  float newPointDistance = 0.05f; // world units between judged positions and drawn points
  std::shared_ptr<engine::Material> splineMaterial;
  std::shared_ptr<engine::Material> dashMaterial;
  std::shared_ptr<SerializedShapesData> shapes;

  // Run time.
  std::vector<engine::Ref<engine::LineRenderer>> renderers;  // the drawn lines of the attempt
  engine::Vec2 lastPosition;
  engine::Ref<engine::LineRenderer> currentRenderer;
  engine::Ref<engine::AudioSource> source;
  int loadedBGIndex = 0;
  int currentlyLoaded = -1;
  bool isDrawing = false;
  bool justFinishedSpline = false;
  float currentShapeScale = 0.01f;
  engine::Ref<TracingAppBGImage> bgImage;
  int currentShapeProgression = 0;
  bool isGameGoing = false;
  std::map<std::string, std::vector<const ShapeData*>> shapesTable;
  const ShapeData* currentShape = nullptr;
  std::vector<std::shared_ptr<TraceSpline>> splines;
  std::vector<engine::Ref<QuibboAnimated>> markers;
  float currentLoseLength = 0;
  float failBuffer = 0;

  TracingAppLevelStage stage() const { return static_cast<TracingAppLevelStage>(currentShapeProgression); }
  const std::shared_ptr<TraceSpline>& CurrentSpline() const { return currentSpline_; }
  void SetCurrentSpline(std::shared_ptr<TraceSpline> spline);
  const std::shared_ptr<TraceSpline>& lastSpline() const { return lastSpline_; }

  void Start() override;
  void OnDestroy() override;

  // The touch surface's events; world points.
  void StartDraw(engine::Vec2 position);
  void ContinueDraw(engine::Vec2 position);
  void EndDraw();

  void LoadShape(int shapeIndex);
  void ResetShape();
  // A stroke's point in the guide picture's local space, for the guide trail.
  engine::Vec2 GetPointOnSpline(const TraceSpline& spline, float delta) const;

  // Indices of the stroke's points hit by the segment from–to, in stroke order, into `out`.
  void GetIntersections(engine::Vec2 from, engine::Vec2 to, const TraceSpline& spline, std::vector<int>& out) const;
  void AddFailLine(engine::Vec2 from, engine::Vec2 to);
  // False while the game is not going; true when the point went from unreached to reached.
  bool SetPoint(TraceSpline& spline, int point, bool state);
  void AddRenderer(engine::Vec2 position);
  void AddRendererPoint(engine::Vec3 offset);
  void ResetCurrentSpline();

  // The flow.
  void Next();
  void Previous();
  void OpenShapeSelectScreen();
  void LoadShape(const std::string& tag, int index);
  void SplineFinished(engine::Vec2 position);
  void LoadBG(engine::SpriteRenderer* target, const std::vector<std::shared_ptr<engine::Sprite>>& sprites);
  void ResetWinAnimation();

  // Saved progress: "shapes_" + the shape's name, 1 once its second stage is done.
  static bool GetShapePPState(const std::string& id);
  static void SetShapePPState(const std::string& id, bool state);

 private:
  // The intro's routine, which the narration waits out; and how long a stroke's lines fade.
  static constexpr const char* kIntro = "intro_routine";
  static constexpr float kStrokeFade = 0.3f;
  static engine::Routine IntroRoutine(engine::Ref<TracingGameScreen> self);
  static engine::Routine PlayNaration(engine::Ref<TracingGameScreen> self);
  // One judged move from `from` to `to`.
  void JudgeMove(engine::Vec2 from, engine::Vec2 to);
  // Stroke `index` of the loaded shape; the guide image's stroke of that place, objects and all,
  // when it showed a shape with as many strokes before.
  void BuildStroke(const struct ShapeSpline& stroke, std::size_t index);
  // The dashed line, arrows and tweens of a stroke, under `image`.
  void MakeStrokeObjects(TracingAppBGImage& image, TraceSpline& trace);
  // What any shape of the data needs, made when the scene loads so a new shape makes nothing:
  // two guide images (a shape shows on the one the shape before last used), the markers, the
  // trail's stars, and the group's names decoded in the background.
  void PrepareShapes();
  // A guide image, spare, with what any shape needs: stroke objects for the most strokes of a
  // shape (switched off), drawn lines and the trail's room.
  TracingAppBGImage* MakeImage();
  void PlaceMarkers();
  void ChooseBackground();
  void CompleteShape();
  void CompleteStage();
  void FailureHaptic();
  void SubscribeToPicker();
  void DecodeEffectsAhead();
  float PlayOnSource(const std::string& key);
  float PlaySelf(const std::string& key, int clipIndex = -1);
  int GroupSize() const;

  std::shared_ptr<TraceSpline> currentSpline_;
  std::shared_ptr<TraceSpline> lastSpline_;
  std::vector<engine::Ref<TracingAppBGImage>> images_;  // every guide image made; a spare one shows the next shape
  TracingAppBGImage::TrailRoom room_;  // of the shape with the most strokes, the longest, the most length
  std::size_t mostMarkers_ = 0, mostPoints_ = 0;  // of a shape; of a stroke
  std::vector<std::string> progressKeys_;          // the stored mark's key of each shape of the data
  MarkerPool markerPool_;
  std::vector<int> hits_;      // reused by every judged move
  std::vector<int> lastHits_;
};

void RegisterTracingGameScreen(engine::TypeRegistry& registry);

}  // namespace quibbo
