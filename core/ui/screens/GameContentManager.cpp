// GameContentManager: the single instance and its template list.
#include "core/ui/screens/GameContentManager.h"

#include "core/util/AppWideInstance.h"
#include "core/ui/screens/MenuScreen.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// The slot is decided in the creation step. Until a holder has taken it,
// MenuController::AddScreen<T>() finds no templates and returns null.
void GameContentManager::Awake() { TakeAppWideInstance(instance, *this); }

void RegisterGameContentManager(engine::TypeRegistry& r) {
  using M = GameContentManager;
  // Registered from the inside out: the entry, the list of entries, then the component whose
  // `screens` field is such a list.
  r.Record<M::Screen>("GameContentManager.Screen").Field("name", &M::Screen::name).Field("screen", &M::Screen::screen);
  r.Record<M::ScreensCollection>("GameContentManager.ScreensCollection").Field("list", &M::ScreensCollection::list);
  r.Component<M>("GameContentManager").Field("screens", &M::screens).Field("shapesData", &M::shapesData);
}

}  // namespace quibbo
