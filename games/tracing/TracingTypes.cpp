// The tracing game's registrations, one line per behaviour, each next to its class.
#include "games/tracing/TracingTypes.h"

#include "games/tracing/SplineTrail.h"
#include "games/tracing/TouchControls.h"
#include "games/tracing/TracingAppBGImage.h"
#include "games/tracing/TracingBackdrop.h"
#include "games/tracing/TracingGameScreen.h"
#include "games/tracing/TracingStarWidget.h"

namespace quibbo {

void RegisterTracingTypes(engine::TypeRegistry& r) {
  RegisterSplineTrail(r);
  RegisterTouchControls(r);
  RegisterTracingAppBGImage(r);
  RegisterTracingBackdrop(r);
  RegisterTracingGameScreen(r);
  RegisterTracingStarWidget(r);
}

}  // namespace quibbo
