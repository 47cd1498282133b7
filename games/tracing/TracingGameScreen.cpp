// The tracing screen: start, loading a shape (trace points, dashed lines, arrows, markers),
// the presentation of the current stroke per stage, the child's drawn lines, registration.
#include "games/tracing/TracingGameScreen.h"

#include <algorithm>

#include "app/shell/ShapeProgress.h"
#include "core/audio/AudioHolder.h"
#include "core/characters/QuibboAnimated.h"
#include "core/tween/AlphaTween.h"
#include "core/tween/ColorTween.h"
#include "core/ui/controls/Badge.h"
#include "core/util/Utils.h"
#include "data/SerializedShapesData.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "games/tracing/ShapeSelectScreen.h"
#include "games/tracing/TraceSpline.h"
#include "games/tracing/TracingAppBGImage.h"
#include "games/tracing/TracingStarWidget.h"
#include "games/tracing/TracingUtils.h"

namespace quibbo {

// Turns stored shapes into strokes on screen and presents one current stroke at a time, in the
// manner of the running stage. Start measures the data for its largest shape and makes guide
// images to that size; LoadShape puts a shape on a spare image, BuildStroke fills in its strokes,
// and ResetShape hands the first to SetCurrentSpline. The lists splines and currentShape->splines
// run in the same order, so an index names the same stroke in both. LoadShape has to set the
// shape, its scale and the image before BuildStroke, which reads all three.
std::string TracingGameScreen::TAG_TO_LOAD = "Letter";

namespace {

constexpr const char* kNaration = "naration";
constexpr float kDashZ = -0.2f;
constexpr float kLineZ = -0.15f;
constexpr float kMarkerZ = -0.5f;
constexpr float kMarkerScale = 0.17f;
constexpr engine::Color kDashGrey{0.5f, 0.5f, 0.5f, 1};
// A drawn line holds every point of a long stroke traced at newPointDistance without growing
// while the finger moves.
constexpr std::size_t kLinePointsReserve = 512;
// The attempt's drawn lines: a few per stroke of the longest letter.
constexpr std::size_t kRenderersReserve = 32;

engine::Vec3 Flat(engine::Vec2 v, float z) { return {v.x, v.y, z}; }

// The trace points BuildStroke puts on a stroke, and one for rounding.
std::size_t TracePointCount(const ShapeSpline& stroke) {
  // Both lengths are in data units, so the count holds at any scale. A stroke 100 long with step
  // 30 gives 3 + 2 = 5, while BuildStroke places four points, at 0, 30, 60 and 90.
  return static_cast<std::size_t>(std::max(0.f, stroke.bezierLength() / stroke.pointsStep)) + 2;
}

// The colour of the child's lines on each background.
engine::Color LineColor(int backgroundIndex) {
  switch (backgroundIndex) {
    case 1: return {0.15f, 0.2f, 0.75f, 1};
    case 2: return {0.83f, 0, 1, 1};
    default: return {0, 1, 1, 1};
  }
}

}  // namespace

void TracingGameScreen::Start() {
  GenericGameScreen::Start();
  source = gameObject().GetComponent<engine::AudioSource>();
  StartRoutine(kIntro, IntroRoutine(this));
  DecodeEffectsAhead();
  if (shapes && !shapes->shapesData.empty()) {
    shapesTable.clear();
    // A judged move may hit every point of a stroke: room for the longest of the data, so
    // judging never grows the lists.
    std::size_t most = 0;
    room_ = {};
    mostMarkers_ = 0;
    progressKeys_.clear();
    for (const ShapeData& shape : shapes->shapesData) {
      // The table holds pointers into shapes->shapesData, so that vector must not grow or be
      // replaced while the table or currentShape is in use.
      shapesTable[shape.tag].push_back(&shape);
      progressKeys_.push_back(ShapeProgress::Key(shape.shapeName));
      TracingAppBGImage::TrailRoom trail;
      for (const ShapeSpline& stroke : shape.splines) {
        most = std::max(most, TracePointCount(stroke));
        trail.Add(stroke.bezierLength() * shape.scale * 0.01f);
      }
      room_.Cover(trail);
      mostMarkers_ = std::max(mostMarkers_, shape.markerPoints.size());
    }
    hits_.reserve(most);
    lastHits_.reserve(most);
    mostPoints_ = most;
    splines.reserve(room_.strokes);
    markers.reserve(mostMarkers_);
    // Has to follow the loop above: MakeImage reads room_ and mostPoints_, and the marker pool is
    // sized by mostMarkers_.
    PrepareShapes();
    const auto group = shapesTable.find(TAG_TO_LOAD);
    // Opens on the group's first shape without a stored mark: with marks on 0 and 1 but not on 2,
    // shape 2 loads. When every shape is marked, this stays 0.
    int first = 0;
    if (group != shapesTable.end()) {
      const auto& list = group->second;
      for (std::size_t i = 0; i < list.size(); ++i) {
        if (!GetShapePPState(list[i]->shapeName)) {
          first = static_cast<int>(i);
          break;
        }
      }
    }
    currentlyLoaded = first;
    LoadShape(first);
    // LoadShape returns early when the group is missing, which leaves currentShape null and the
    // game not going.
    isGameGoing = currentShape != nullptr;
  }
  renderers.reserve(kRenderersReserve);
  SubscribeToPicker();
}

void TracingGameScreen::OnDestroy() { CancelRoutine(kIntro); }

int TracingGameScreen::GroupSize() const {
  const auto group = shapesTable.find(TAG_TO_LOAD);
  return group == shapesTable.end() ? 0 : static_cast<int>(group->second.size());
}

// Shows shape number shapeIndex of the TAG_TO_LOAD group. An index out of range returns before
// anything is touched, so the present shape stays. currentlyLoaded is left to the caller; Start
// sets it just before the call.
void TracingGameScreen::LoadShape(int shapeIndex) {
  const auto group = shapesTable.find(TAG_TO_LOAD);
  if (group == shapesTable.end() || shapeIndex < 0 || shapeIndex >= static_cast<int>(group->second.size())) return;

  AudioHolder* audio = AudioHolder::instance.Get();
  if (!bgAudio && audio) bgAudio = audio->PlayBGAudio(bgAudioType, true, bgAudioVolume, 0.6f, Language::NONE, -1);

  CancelRoutine("spaceshipIdle");
  CancelRoutine("next");
  CancelRoutine("progression");

  // Set back before ResetShape runs, because SetCurrentSpline chooses its presentation from
  // stage().
  currentShapeProgression = 0;
  if (tracingStarWidget) tracingStarWidget->SetProgress(0);

  if (TracingAppBGImage* old = bgImage.Get()) {
    for (const auto& stroke : splines)
      if (stroke->dashAlpha() > 0) stroke->Hide(kStrokeFade, true);
    old->Hide();
  }
  for (const auto& marker : markers)
    if (marker) marker->Hide(0);

  justFinishedSpline = false;
  isGameGoing = true;
  // With the list emptied, SetCurrentSpline no longer finds the previous shape's stroke in it and
  // skips the farewell to it, unless that same stroke object is built into the new shape.
  splines.clear();
  markers.clear();

  currentShape = group->second[static_cast<std::size_t>(shapeIndex)];
  if (pronounciation) pronounciation->SetValue(currentShape->description);

  // Cleared so that without an image the guarded steps below skip the picture; the strokes still
  // get their trace points, only without dash or arrows.
  bgImage = nullptr;
  // A shape shown before last has faded out by now: its image shows this one.
  TracingAppBGImage* image = nullptr;
  for (const auto& kept : images_)
    if (kept && kept->spare()) image = kept.Get();
  if (!image) image = MakeImage();  // both still fading out: shapes changed quickly
  if (image) {
    image->Reuse();
    image->transform().SetLocalScale({currentShape->scale, currentShape->scale, currentShape->scale});
    image->transform().SetLocalPosition({currentShape->offset.x, currentShape->offset.y, 0});
    if (image->graphics) image->graphics->sprite = currentShape->bgImage;
    bgImage = image;
  }
  // With a scale of 1 the factor is 0.01, so a data coordinate of 250 lies 2.5 world units from
  // the shape's origin. BuildStroke and PlaceMarkers use it, so it is set before them.
  currentShapeScale = currentShape->scale * 0.01f;

  splines.reserve(currentShape->splines.size());
  for (std::size_t k = 0; k < currentShape->splines.size(); ++k) BuildStroke(currentShape->splines[k], k);
  if (bgImage) {
    // Strokes of an earlier, longer shape the image showed wait switched off.
    for (std::size_t k = splines.size(); k < bgImage->builtStrokes.size(); ++k)
      if (engine::GameObject* holder = bgImage->builtStrokes[k]->dashParent.Get()) holder->SetActive(false);
  }
  PlaceMarkers();

  if (bgImage) bgImage->Show();
  ResetShape();

  CancelRoutine(kNaration);
  const engine::Ref<TracingGameScreen> self(this);
  StartRoutine(kNaration, PlayNaration(this), {}, [self] {
    if (self && self->source) self->source->Stop();
  });

  ChooseBackground();
}

// Must be called with index 0, 1, 2 and so on: a new stroke is appended to builtStrokes and to
// splines, and lands at its own index only in that order.
void TracingGameScreen::BuildStroke(const ShapeSpline& stroke, std::size_t index) {
  const float s = currentShapeScale;
  const engine::Vec2 offset = currentShape->offset;
  // The image's stroke of this place from a shape it showed before, with its objects, or a new one.
  std::shared_ptr<TraceSpline> trace;
  if (bgImage && index < bgImage->builtStrokes.size()) trace = bgImage->builtStrokes[index];
  if (trace) {
    trace->step = stroke.pointsStep * s;
    trace->splineBezierLength = stroke.bezierLength() * s;
    trace->points.clear();
    // Left mid-stage, its colours may still have been animating.
    if (trace->dashColorTween) trace->dashColorTween->StopTween(true);
    trace->StopStartColorTween(true);
  } else {
    trace = std::make_shared<TraceSpline>(stroke.pointsStep * s, stroke.bezierLength() * s);
    if (bgImage) {
      MakeStrokeObjects(*bgImage, *trace);
      bgImage->builtStrokes.push_back(trace);
    }
  }
  const engine::Vec2 end = stroke.PointOnSpline(1);
  if (engine::GameObject* holder = trace->dashParent.Get()) holder->SetActive(true);
  if (engine::LineRenderer* dash = trace->dashLine.Get()) {
    dash->startColor = dash->endColor = kDashGrey;
    dash->positions.clear();
  }
  // The arrows hang below the image, whose transform already applies the shape's scale and offset,
  // so only the 0.01 and the flipped y are applied here. Using s and offset, as the dash does in
  // world space, would apply them twice.
  if (engine::GameObject* arrow = trace->startPointer()) {
    const engine::Vec2 p = stroke.pointerPosition();
    arrow->transform().SetLocalPosition({p.x * 0.01f, p.y * -0.01f, kDashZ});
  }
  if (engine::GameObject* arrow = trace->endPointer()) {
    arrow->transform().SetLocalPosition({end.x * 0.01f, end.y * -0.01f, kDashZ});
    const float angle = Utils::AngleTo(end - stroke.PointOnSpline(0.99f), {1, 0});
    arrow->transform().SetLocalEulerAngles({0, 0, angle});
  }

  const float z = (shapeParent ? shapeParent->transform().position().z : 0.f) + kDashZ;
  const float length = trace->splineBezierLength;
  trace->points.reserve(TracePointCount(stroke));
  if (trace->dashLine) trace->dashLine->positions.reserve(TracePointCount(stroke) + 1);
  // Walks the stroke in equal steps, multiplying i anew each time so that rounding does not pile
  // up. With length 1 and step 0.3 the points lie at 0, 0.3, 0.6 and 0.9; i = 4 gives 1.2 and ends
  // the loop.
  for (int i = 0;; ++i) {
    const float d = static_cast<float>(i) * trace->step;
    if (d > length) break;
    const float t = length > 0 ? d / length : 0.f;
    const engine::Vec2 q = stroke.PointOnSpline(t) * s;
    TracePoint point;
    // The y axis of the data runs the other way, so y is negated before the offset is added: with
    // s 0.01 and offset (1, 2), data point (100, 50) becomes (2, 1.5).
    point.position = {q.x + offset.x, -q.y + offset.y};
    point.radius = stroke.pointsScale * stroke.scaleCurve.Evaluate(t) * s;
    trace->points.push_back(point);
    if (trace->dashLine) trace->dashLine->positions.push_back(Flat(point.position, z));
    // Leaves after the single point of a dot, where a step of 0 would otherwise keep d at 0 for
    // good.
    if (length <= 0) break;  // a dot: one point
  }
  // The last step may stop short of the end, at 0.9 of 1 for a step of 0.3, so the dash gets the
  // true end as one more position. That is the + 1 in its reserve; the trace points get no such
  // extra.
  if (trace->dashLine) trace->dashLine->positions.push_back({end.x * s + offset.x, -end.y * s + offset.y, z});

  splines.push_back(trace);
  trace->Hide(0, true);
}

TracingAppBGImage* TracingGameScreen::MakeImage() {
  if (!bgImageTemplate || !shapeParent) return nullptr;
  TracingAppBGImage* image = world().Instantiate(*bgImageTemplate, &shapeParent->transform());
  if (!image) return nullptr;
  image->gameObject().SetActive(true);
  image->tracingGame = this;
  while (image->builtStrokes.size() < room_.strokes) {
    // The zeros are placeholders: BuildStroke fills in step and length when a shape takes the
    // stroke.
    auto trace = std::make_shared<TraceSpline>(0.f, 0.f);
    MakeStrokeObjects(*image, *trace);
    trace->points.reserve(mostPoints_);
    if (trace->dashLine) trace->dashLine->positions.reserve(mostPoints_ + 1);
    if (engine::GameObject* holder = trace->dashParent.Get()) holder->SetActive(false);
    image->builtStrokes.push_back(std::move(trace));
  }
  // A line per stroke, and one more begun as the finger leaves a finished stroke.
  image->PrepareLines(room_.strokes + 2, kLinePointsReserve, splineMaterial);
  image->PrepareTrail(room_);
  image->PutAway();
  images_.emplace_back(image);
  return image;
}

// Makes images up to two and stops at the first that cannot be made, or the loop would never end
// without a template. Needs the maxima Start has gathered.
void TracingGameScreen::PrepareShapes() {
  // The shape before last fades out while the next one shows: two images take turns.
  while (images_.size() < 2)
    if (!MakeImage()) break;
  if (shapeParent) markerPool_.Prepare(world(), monsters, shapeParent->transform(), mostMarkers_);
  // A shape's name is said as it loads; decoded in the background after the first frame.
  if (const auto group = shapesTable.find(TAG_TO_LOAD); group != shapesTable.end())
    for (const ShapeData* shape : group->second) AudioHolder::DecodeAhead({shape->shapeName.c_str()});
}

// Without the template or dashLines the stroke is left with no objects, which is why BuildStroke
// tests each one before use.
void TracingGameScreen::MakeStrokeObjects(TracingAppBGImage& image, TraceSpline& trace) {
  if (!image.dashParentTemplate || !image.dashLines) return;
  engine::GameObject* holder = world().Instantiate(*image.dashParentTemplate, &image.dashLines->transform());
  holder->SetActive(true);
  trace.dashParent = holder;

  // GetConfiguredLine sets a stretched texture and three cap vertices, so tiling and flat ends
  // have to be set after it.
  engine::LineRenderer* dash = tracing::Utils::GetConfiguredLine(holder, {0, 0, kDashZ}, dashMaterial);
  dash->startWidth = dash->endWidth = 1;
  dash->widthMultiplier = 0.3f;
  dash->textureMode = engine::LineTextureMode::Tile;
  dash->startColor = dash->endColor = kDashGrey;
  dash->numCapVertices = 0;
  trace.dashLine = dash;

  if (arrowStartTemplate) trace.SetStartPointer(world().Instantiate(*arrowStartTemplate, &holder->transform()));
  if (arrowEndTemplate) trace.SetEndPointer(world().Instantiate(*arrowEndTemplate, &holder->transform()));

  auto* pulse = holder->AddComponent<ColorTween>();
  pulse->from = kDashGrey;
  pulse->to = engine::Color::White();
  pulse->playbackTime = 0.7f;
  pulse->repeat = RepeatType::PING_PONG;
  pulse->curve = Utils::CreateLinearCurve();
  // The pulse changes colour alone; alpha is left to the tween set up by UpdateAlphaTween below,
  // or the two would fight over it.
  pulse->changeAlpha = false;
  pulse->customObjects = {engine::Ref<engine::GameObject>(&dash->gameObject())};
  pulse->DoParse();
  trace.dashColorTween = pulse;

  trace.UpdateAlphaTween(&dash->gameObject());
  if (engine::GameObject* arrow = trace.startPointer()) {
    trace.arrowStartColorTween = arrow->GetComponentInChildren<ColorTween>(true);
    trace.startAlphaTween = arrow->GetComponentInChildren<AlphaTween>(true);
  }
  if (engine::GameObject* arrow = trace.endPointer()) trace.endAlphaTween = arrow->GetComponentInChildren<AlphaTween>(true);
}

void TracingGameScreen::PlaceMarkers() {
  if (monsters.empty() || !shapeParent || currentShape->markerPoints.empty()) return;
  // Chosen once for the whole shape, so all its markers come from the same template.
  const int m = world().random().Range(0, static_cast<int>(monsters.size()));
  const float s = currentShapeScale;
  for (const engine::Vec3& v : currentShape->markerPoints) {
    QuibboAnimated* marker = markerPool_.Take(world(), monsters, static_cast<std::size_t>(m), shapeParent->transform());
    if (!marker) return;
    // Markers are placed under shapeParent, not under the image, so the shape's scale, offset and
    // flipped y are applied by hand here.
    marker->transform().SetLocalPosition(
        {currentShape->offset.x + v.x * s, currentShape->offset.y - v.y * s, kMarkerZ});
    marker->transform().SetLocalScale({kMarkerScale, kMarkerScale, kMarkerScale});
    marker->Show();
    markers.emplace_back(marker);
  }
}

// Begins the attempt again within the same stage: currentShapeProgression is left alone, the drawn
// lines and reached points are dropped, and the first stroke becomes current.
void TracingGameScreen::ResetShape() {
  if (!currentShape) return;
  if (bgImage) bgImage->ClearRenderers();
  renderers.clear();
  currentRenderer = nullptr;
  isDrawing = false;
  for (const auto& stroke : splines) stroke->ResetSplinePoints();
  if (!splines.empty()) SetCurrentSpline(splines.front());
  currentLoseLength = 0;
}

// Both the farewell to the old stroke and the entry of the new one follow stage() as it is at the
// call, so currentShapeProgression has to be set beforehand for the new stroke to appear in its
// stage's manner. A null next leaves no current stroke.
void TracingGameScreen::SetCurrentSpline(std::shared_ptr<TraceSpline> next) {
  const std::shared_ptr<TraceSpline> old = currentSpline_;
  // The old stroke may belong to the shape before, which LoadShape has already faded out; only one
  // still in splines is dismissed here.
  const bool owned = old && std::find(splines.begin(), splines.end(), old) != splines.end();
  if (owned) {
    if (bgImage) bgImage->CancelAnimatedTrail();
    switch (stage()) {
      case TracingAppLevelStage::ONE: old->Hide(kStrokeFade, true); break;
      // Stage TWO leaves the dash visible and only ends its pulse, whereas ONE and THREE fade the
      // stroke out.
      case TracingAppLevelStage::TWO:
        if (old->dashColorTween) old->dashColorTween->StopTween(true);
        break;
      case TracingAppLevelStage::THREE: old->Hide(kStrokeFade, false); break;
    }
    old->StopStartColorTween(stage() != TracingAppLevelStage::ONE);
  }
  lastSpline_ = old;
  currentSpline_ = std::move(next);
  TraceSpline* v = currentSpline_.get();
  if (!v) return;
  switch (stage()) {
    case TracingAppLevelStage::ONE:
      // A dot has no length for a trail to run along, so it is only shown.
      if (v->splineBezierLength > 0 && bgImage) bgImage->AnimateTrail(currentSpline_, true, true);
      v->Show(true, true, kStrokeFade);
      break;
    case TracingAppLevelStage::TWO:
      if (v->splineBezierLength > 0 && bgImage) bgImage->AnimateTrail(currentSpline_, true, true);
      if (v->dashColorTween) v->dashColorTween->PlayForward(true);
      v->SetPointersColorState(true);
      break;
    case TracingAppLevelStage::THREE:
      if (bgImage) bgImage->AnimateTrail(currentSpline_, true, false);
      v->Show(true, false, kStrokeFade);
      break;
  }
  if (v->arrowStartColorTween) v->arrowStartColorTween->PlayForward(true);
}

// Finds the stroke by address and reads the data entry of the same index. The result is local to
// the image, so scale and offset are left out: data point (100, 50) gives (1, -0.5). A stroke that
// is not in splines gives the origin.
engine::Vec2 TracingGameScreen::GetPointOnSpline(const TraceSpline& spline, float delta) const {
  if (!currentShape) return {};
  for (std::size_t k = 0; k < splines.size() && k < currentShape->splines.size(); ++k) {
    if (splines[k].get() != &spline) continue;
    const engine::Vec2 q = currentShape->splines[k].PointOnSpline(delta) * 0.01f;
    return {q.x, -q.y};
  }
  return {};
}

void TracingGameScreen::AddRenderer(engine::Vec2 position) {
  if (!bgImage || !bgImage->linesParent) return;
  engine::LineRenderer* line = bgImage->TakeLine({0, 0, kLineZ}, splineMaterial);
  if (!line) return;
  line->widthMultiplier = 0.35f;
  line->numCapVertices = 2;
  line->numCornerVertices = 0;
  line->startColor = line->endColor = LineColor(loadedBGIndex);
  line->positions.reserve(kLinePointsReserve);
  // Has to be set before the two calls below, since AddRendererPoint writes to currentRenderer.
  currentRenderer = line;
  // The point goes in twice, so that a touch that does not move still has a line with two ends.
  AddRendererPoint(Flat(position, 0));
  AddRendererPoint(Flat(position, 0));
  renderers.emplace_back(line);
}

void TracingGameScreen::AddRendererPoint(engine::Vec3 offset) {
  engine::LineRenderer* line = currentRenderer.Get();
  if (!line || !currentShape) return;
  // The line sits under the image and so carries the shape's offset; taking it off again leaves
  // the finger's world point at the line's depth. With offset (1, 2), the line at (1, 2, z) and
  // the finger at (3, 4), this gives (3, 4, z).
  const engine::Vec3 at = line->transform().position() + offset - Flat(currentShape->offset, 0);
  line->positions.push_back(at);
}

void RegisterTracingGameScreen(engine::TypeRegistry& r) {
  // The strings are names for scene data and do not follow a renamed member. LoadShape has two
  // overloads, so its cast is needed to pick the one taking an int.
  r.Component<TracingGameScreen, GenericGameScreen>("TracingGameScreen")
      .Field("shapeSelectScreen", &TracingGameScreen::shapeSelectScreen)
      .Field("monsters", &TracingGameScreen::monsters)
      .Field("tracingStarWidget", &TracingGameScreen::tracingStarWidget)
      .Field("shapeParent", &TracingGameScreen::shapeParent)
      .Field("pronounciation", &TracingGameScreen::pronounciation)
      .Field("spaceShipParent", &TracingGameScreen::spaceShipParent)
      .Field("bgImageTemplate", &TracingGameScreen::bgImageTemplate)
      .Field("arrowStartTemplate", &TracingGameScreen::arrowStartTemplate)
      .Field("arrowEndTemplate", &TracingGameScreen::arrowEndTemplate)
      .Field("ipadBGs", &TracingGameScreen::ipadBGs)
      .Field("iphoneBGs", &TracingGameScreen::iphoneBGs)
      .Field("iphoneXBGs", &TracingGameScreen::iphoneXBGs)
      .Field("bgRenderers", &TracingGameScreen::bgRenderers)
      .Field("errorSpace", &TracingGameScreen::errorSpace)
      .Field("newPointDistance", &TracingGameScreen::newPointDistance)
      .Field("splineMaterial", &TracingGameScreen::splineMaterial)
      .Field("dashMaterial", &TracingGameScreen::dashMaterial)
      .Field("shapes", &TracingGameScreen::shapes)
      .Method("StartDraw", &TracingGameScreen::StartDraw)
      .Method("ContinueDraw", &TracingGameScreen::ContinueDraw)
      .Method("EndDraw", &TracingGameScreen::EndDraw)
      .Method("Next", &TracingGameScreen::Next)
      .Method("Previous", &TracingGameScreen::Previous)
      .Method("OpenShapeSelectScreen", &TracingGameScreen::OpenShapeSelectScreen)
      .Method("LoadShape", static_cast<void (TracingGameScreen::*)(int)>(&TracingGameScreen::LoadShape))
      .Method("ResetShape", &TracingGameScreen::ResetShape)
      .Method("ResetWinAnimation", &TracingGameScreen::ResetWinAnimation);
}

}  // namespace quibbo
