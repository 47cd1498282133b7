// TracingAppBGImage: the guide image of the loaded shape (hidden, it waits to show a later one
// with the objects of its strokes). It shows the shape's guide picture,
// holds the containers of the child's drawn lines and of the strokes' dashed lines and arrows,
// and runs the guide trail — a glowing head (`asteroid`) that travels along the current stroke
// at TRAIL_SPEED, trailing a fading line and dropping little stars, to show where and which way
// to trace.
//
// The trail, per pass over its strokes (routine "trailAnimation"):
//
// | step                        | what happens                                                   |
// |-----------------------------|----------------------------------------------------------------|
// | 0.3 s after the start       | the head is put on the first stroke's start                    |
// | each pass (resetStars)      | the stars of the pass before are disabled and forgotten        |
// | each stroke                 | "spawningStars" (every pass with resetStars, else the first    |
// |                             | only) and "splineAnimation" for length / TRAIL_SPEED seconds;  |
// |                             | then the trail's lifetime + 0.1 s for it to fade               |
// | after the pass (repeat)     | 0.5 s, then the next pass                                      |
// | cancelled                   | the head fades out if it was showing; active stars disabled;   |
// |                             | "spawningStars" and "splineAnimation" cancelled                |
#pragma once

#include <memory>
#include <vector>

#include "core/routines/RoutinesBase.h"
#include "engine/base/Math.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class LineRenderer;
class Material;
class SpriteRenderer;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class AlphaTween;
class LittleStarVfx;
class SplineTrail;
class TraceSpline;
class TracingGameScreen;

class TracingAppBGImage : public RoutinesBase {
 public:
  static float TRAIL_SPEED;  // world units per second

  engine::Ref<engine::GameObject> linesParent;          // template; carries an alpha tween
  engine::Ref<engine::GameObject> dashLines;            // template
  engine::Ref<engine::SpriteRenderer> graphics;         // template; carries an alpha tween
  engine::Ref<SplineTrail> asteroid;                    // template
  engine::Ref<engine::GameObject> dashParentTemplate;   // template; carries an alpha tween
  engine::Ref<AlphaTween> graphicsAlpha;                // found at creation
  engine::Ref<AlphaTween> linesParentTween;             // found at creation
  engine::Ref<TracingGameScreen> tracingGame;           // set by the screen that made it
  std::vector<engine::Ref<LittleStarVfx>> starsVfx;
  // The strokes built on this image, in stroke order, with their dashed lines and arrows: a later
  // shape it shows takes them again (the screen sets them up).
  std::vector<std::shared_ptr<TraceSpline>> builtStrokes;

  void Awake() override;

  void Show();
  // Fades everything out; after the picture's fade time the trail's stars go back to their pool
  // and the image, switched off, is spare: the screen shows a later shape with it and its strokes'
  // objects rather than making new ones for every shape.
  void Hide();
  bool spare() const { return spare_; }
  // Its stars back to their pool, its parts switched off, spare at once: what Hide ends with,
  // and how an image made ahead for a later shape waits.
  void PutAway();
  // Switched on again for the next shape, the picture enabled, as a new copy starts.
  void Reuse();
  void HideGraphics();
  void ShowRenderers();
  void HideRenderers();

  // The child's drawn lines come from a pool the image keeps, so a stroke makes no object: a
  // line taken is empty, set up as tracing::Utils::GetConfiguredLine sets up a new one, shown,
  // and a child of linesParent at local position `offset`; a released one waits hidden under the
  // image itself, out of reach of the lines' fade (a line taken while that fade runs is drawn at
  // full strength, as a new one would be). Null without linesParent.
  engine::LineRenderer* TakeLine(engine::Vec3 offset, const std::shared_ptr<engine::Material>& brush);
  void ReleaseLine(engine::LineRenderer& line);
  // Makes spare lines up to `count`, each with room for `points` points, for the shape being
  // loaded to draw with.
  void PrepareLines(std::size_t count, std::size_t points, const std::shared_ptr<engine::Material>& brush);
  // Every drawn line back to the pool.
  void ClearRenderers();

  using Strokes = std::vector<std::shared_ptr<TraceSpline>>;
  // What the trails over a shape's strokes need room for: the strokes, and the world length of
  // the longest and of all of them.
  struct TrailRoom {
    std::size_t strokes = 0;
    float longest = 0, total = 0;
    void Add(float length);         // one more stroke
    void Cover(const TrailRoom& o);  // room for `o` too
  };
  // Room for the trails over any shape within `room` (the stars of one pass over each stroke),
  // made while the scene loads so no trail's frames allocate.
  void PrepareTrail(const TrailRoom& room);
  // Refused while a trail runs: callers cancel first.
  void AnimateTrail(const Strokes& splines, bool repeat, bool resetStars);
  void AnimateTrail(std::shared_ptr<TraceSpline> spline, bool repeat, bool resetStars);
  void CancelAnimatedTrail();

 private:
  // The trail's strokes live here rather than in the routine's frame: a new trail then reuses
  // the room of the one before. AnimateTrail changes them only while no trail runs.
  static engine::Routine TrailSpline(engine::Ref<TracingAppBGImage> self, bool repeat, bool resetStars);
  static engine::Routine SplineAnimation(engine::Ref<TracingAppBGImage> self, std::shared_ptr<TraceSpline> spline,
                                         float duration);
  static engine::Routine SpawnStarsRoutine(engine::Ref<TracingAppBGImage> self, float duration);
  void DisableActiveStars();
  void ReturnStars();
  void SetPartsActive(bool active);
  void PlaceAsteroid(const TraceSpline& spline, float delta);

  Strokes trailStrokes_;
  bool spare_ = false;
  std::vector<engine::Ref<engine::LineRenderer>> spareLines_;
};

void RegisterTracingAppBGImage(engine::TypeRegistry& registry);

}  // namespace quibbo
