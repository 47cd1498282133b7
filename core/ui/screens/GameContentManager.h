// GameContentManager: the app-wide holder of screen templates, from which a controller makes the
// screens its scene lacks (MenuController::AddScreen<T>: the first template in list order that
// carries a T). The first one to be created takes `instance` and survives scene changes; later
// copies (a second load of the main menu) destroy their own object.
#pragma once

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine { class TypeRegistry; }

namespace quibbo {

class MenuScreen;

class GameContentManager : public engine::Behaviour {
 public:
  struct Screen {
    std::string name;                  // for people reading the scene
    engine::Ref<MenuScreen> screen;    // the template: usually a prefab path
  };
  struct ScreensCollection {
    std::vector<Screen> list;
  };

  inline static engine::Ref<GameContentManager> instance;

  ScreensCollection screens;
  // The tracing shape library, by content path. Nothing in the game reads it here.
  std::string shapesData;

  void Awake() override;
};

void RegisterGameContentManager(engine::TypeRegistry& registry);

}  // namespace quibbo
