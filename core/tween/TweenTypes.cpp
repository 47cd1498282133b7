// The tween registrations, bases before the kinds that derive from them.
#include "core/tween/TweenTypes.h"

#include "core/tween/AlphaTween.h"
#include "core/tween/BezierPositionTween.h"
#include "core/tween/ColorTween.h"
#include "core/tween/FillTween.h"
#include "core/tween/LightTween.h"
#include "core/tween/PositionTween.h"
#include "core/tween/RandomFloaterTween.h"
#include "core/tween/RotationTween.h"
#include "core/tween/ScaleTween.h"
#include "core/tween/SizeTween.h"
#include "core/tween/SquishStretchTween.h"
#include "core/tween/TweenBase.h"
#include "core/tween/ValueTween.h"
#include "core/tween/VolumeTween.h"

namespace quibbo {

// Enters the tween base and then the individual kinds into one registry. The base has to lead
// because kinds name it as their parent type when they register, as ValueTween and VolumeTween do.
// A kind added here belongs below the type it derives from.
void RegisterTweenTypes(engine::TypeRegistry& r) {
  RegisterTweenBase(r);
  RegisterAlphaTween(r);
  RegisterColorTween(r);
  RegisterPositionTween(r);
  RegisterBezierPositionTween(r);
  RegisterRandomFloaterTween(r);
  RegisterScaleTween(r);
  RegisterRotationTween(r);
  RegisterSizeTween(r);
  RegisterFillTween(r);
  RegisterLightTween(r);
  RegisterVolumeTween(r);
  RegisterValueTween(r);
  RegisterSquishStretchTween(r);
}

}  // namespace quibbo
