// TracingAppBGImage: the guide image of one loaded shape. It shows the shape's guide picture,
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
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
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

  void Awake() override;

  void Show();
  // Fades everything out and destroys the instance after the picture's fade time.
  void Hide();
  void HideGraphics();
  void ShowRenderers();
  void HideRenderers();
  // Destroys every drawn line.
  void ClearRenderers();

  using Strokes = std::vector<std::shared_ptr<TraceSpline>>;
  // Refused while a trail runs: callers cancel first.
  void AnimateTrail(Strokes splines, bool repeat, bool resetStars);
  void AnimateTrail(std::shared_ptr<TraceSpline> spline, bool repeat, bool resetStars);
  void CancelAnimatedTrail();

 private:
  static engine::Routine TrailSpline(engine::Ref<TracingAppBGImage> self, Strokes splines, bool repeat,
                                     bool resetStars);
  static engine::Routine SplineAnimation(engine::Ref<TracingAppBGImage> self, std::shared_ptr<TraceSpline> spline,
                                         float duration);
  static engine::Routine SpawnStarsRoutine(engine::Ref<TracingAppBGImage> self, float duration);
  void DisableActiveStars();
  void PlaceAsteroid(const TraceSpline& spline, float delta);
};

void RegisterTracingAppBGImage(engine::TypeRegistry& registry);

}  // namespace quibbo
