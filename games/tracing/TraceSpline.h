// TraceSpline: the run-time form of one stroke of the loaded shape — its trace points in world
// space, and the dashed line with its start and end arrows that show it, faded and coloured by
// the tweens found in their hierarchy.
//
// Presentation, per call:
//
// | call                        | dashed line            | arrows                       | colours        |
// |-----------------------------|------------------------|------------------------------|----------------|
// | Show(state, dash, t)        | fades in (if dash)     | fade in                      | pointers(state)|
// | Hide(t, dash)               | fades out (if dash)    | fade out                     | untouched      |
// | t = 0 in either             | alpha set at once      | alpha set at once            |                |
// | SetPointersColorState(true) |                        | start black, end green       |                |
// | SetPointersColorState(false)|                        | both grey                    |                |
#pragma once

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "games/tracing/TracePoint.h"

namespace engine {
class LineRenderer;
class SpriteRenderer;
}  // namespace engine

namespace quibbo {

class AlphaTween;
class ColorTween;

class TraceSpline {
 public:
  // `step`: world spacing of the trace points; `splineBezierLength`: world length of the stroke.
  TraceSpline(float step, float splineBezierLength);

  std::vector<TracePoint> points;  // in tracing order
  engine::Ref<engine::GameObject> dashParent;
  engine::Ref<engine::LineRenderer> dashLine;
  engine::Ref<ColorTween> dashColorTween;
  engine::Ref<ColorTween> arrowStartColorTween;
  engine::Ref<AlphaTween> alphaTween;
  engine::Ref<AlphaTween> startAlphaTween;
  engine::Ref<AlphaTween> endAlphaTween;
  float step = 0;
  float splineBezierLength = 0;
  engine::Ref<engine::SpriteRenderer> startPRenderer;
  engine::Ref<engine::SpriteRenderer> endPRenderer;

  engine::GameObject* startPointer() const { return startPointer_.Get(); }
  engine::GameObject* endPointer() const { return endPointer_.Get(); }
  // Also finds the arrow's sprite in its hierarchy.
  void SetStartPointer(engine::GameObject* pointer);
  void SetEndPointer(engine::GameObject* pointer);

  void Show(bool pointersState, bool showDashLine, float time);
  void Hide(float time, bool hideDash);
  void SetPointersColorState(bool state);
  void PlayStartColorTween();
  // Stops the start arrow's colour animation where it is; with resetColor the arrow turns grey,
  // keeping its alpha.
  void StopStartColorTween(bool resetColor);
  // The dashed line's fade: the first call makes `target` the only object of the holder's alpha
  // tween; later calls change nothing.
  void UpdateAlphaTween(engine::GameObject* target);

  // Every point unreached.
  void ResetSplinePoints();
  // Index of the first unreached point; −1 when all are reached.
  int nextPoint() const;
  // World length along the chain of trace points from the first one to point `index`; −1 for an
  // index outside the stroke.
  float DistanceToTracePoint(int index) const;
  bool allEmpty() const;
  // The dashed line's current alpha (0 without one).
  float dashAlpha() const;

 private:
  engine::Ref<engine::GameObject> startPointer_;
  engine::Ref<engine::GameObject> endPointer_;
};

}  // namespace quibbo
