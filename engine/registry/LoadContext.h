// LoadContext: what a scene, prefab or data file is read with — the ids seen so far, the
// references still to resolve, and the faults found, each with its file, object and field.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class AssetDatabase;
class GameObject;
class TypeRegistry;
class World;

struct LoadContext {
  LoadContext(World& w, const TypeRegistry& t, AssetDatabase& a, std::string f)
      : world(w), types(t), assets(a), file(std::move(f)) {}

  World& world;
  const TypeRegistry& types;
  AssetDatabase& assets;
  std::string file;        // as shown in messages: "scenes/MainMenu.json"
  std::string objectPath;  // "MainMenuCanvas/FeedButton", empty outside objects
  std::string place;       // "ButtonExtended.events[0].method"
  // The file's assets are shown from the start (scenes, prefabs): their art is queued at load,
  // to be begun by the first frame's draw or right after it (engine/assets/ArtWarmUp.h). Data
  // files say no: a table names far more pictures than the game shows at once.
  bool showsAssets = true;

  std::unordered_map<std::string, GameObject*> ids;
  // Run once every object of the file exists, so references may point forward. A fix-up holds
  // the address of the slot it fills (a reference field, a list element, a listener): that stays
  // put only because no field is read twice in one file — a second read would clear and resize
  // the list under the pending fix-up. ClaimField is the guard.
  std::vector<std::function<void(LoadContext&)>> fixups;
  std::vector<std::string> errors;

  // True the first time a field of `owner` (a component) is written while this file loads; the
  // second time records a fault at the current place and returns false: the field is left as it is.
  bool ClaimField(const void* owner, const void* field);

  // Records a fault at the current place: the file will not be loaded.
  void Error(const std::string& what);
  // Says what is wrong at the current place (logged at once) without refusing the file.
  void Warn(const std::string& what);
  std::string Where() const;

  // Appends to `place` for the lifetime of the guard ("Type.field", "[3]", ".x").
  class Scope {
   public:
    Scope(LoadContext& c, const std::string& part) : c_(c), saved_(c.place) {
      if (!c.place.empty() && !part.empty() && part[0] != '[' && part[0] != '.') c.place += '.';
      c.place += part;
    }
    ~Scope() { c_.place = saved_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    LoadContext& c_;
    std::string saved_;
  };

 private:
  std::set<std::pair<const void*, const void*>> written_;
};

}  // namespace engine
