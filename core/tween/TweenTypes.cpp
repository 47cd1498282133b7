// The tween registrations, bases before the kinds that derive from them.
#include "core/tween/TweenTypes.h"

#include "core/tween/BezierPositionTween.h"
#include "core/tween/PositionTween.h"
#include "core/tween/RandomFloaterTween.h"
#include "core/tween/RotationTween.h"
#include "core/tween/ScaleTween.h"
#include "core/tween/SquishStretchTween.h"
#include "core/tween/TweenBase.h"
#include "core/tween/ValueTween.h"

namespace quibbo {

void RegisterTweenTypes(engine::TypeRegistry& r) {
  RegisterTweenBase(r);
  RegisterPositionTween(r);
  RegisterBezierPositionTween(r);
  RegisterRandomFloaterTween(r);
  RegisterScaleTween(r);
  RegisterRotationTween(r);
  RegisterValueTween(r);
  RegisterSquishStretchTween(r);
}

}  // namespace quibbo
