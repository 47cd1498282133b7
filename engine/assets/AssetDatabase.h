// AssetDatabase: loads and caches the files under content/ that scenes and code name by path —
// prefabs, sprites, audio clips, fonts, data assets — through loaders registered per asset type.
//
// Paths are relative to the content folder and may not leave it: an absolute path or one that
// climbs out with ".." is refused, whatever file names it.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/object/Ref.h"

namespace engine {

class GameObject;
class World;

// A prefab: a dormant template tree kept in the world's template scene.
struct Prefab {
  Ref<GameObject> root;
};

class AssetDatabase {
 public:
  // Builds an asset from the file at `full`; on failure returns null and sets `error` to what
  // is wrong (the database adds the path).
  template <class T>
  using Loader = std::function<std::shared_ptr<T>(AssetDatabase& db, const std::filesystem::path& full,
                                                  const std::string& path, std::string& error)>;

  explicit AssetDatabase(World& world);

  World& world() { return world_; }
  const std::filesystem::path& root() const { return root_; }

  // The file a content path names, or empty (with `error` set) when the path is not acceptable.
  std::filesystem::path Resolve(std::string_view path, std::string* error = nullptr) const;

  // Loads (once) and returns the asset; null with `error` ("<path>: <what>") on failure.
  template <class T>
  std::shared_ptr<T> Load(std::string_view path, std::string* error = nullptr) {
    auto key = std::make_pair(std::type_index(typeid(T)), std::string(path));
    if (auto it = cache_.find(key); it != cache_.end()) return std::static_pointer_cast<T>(it->second);
    auto lit = loaders_.find(typeid(T));
    if (lit == loaders_.end()) {
      if (error) *error = std::string(path) + ": no loader for this kind of asset";
      return nullptr;
    }
    std::string why;
    std::shared_ptr<void> made = lit->second(*this, path, &why);
    if (!made) {
      if (error) *error = why;
      if (auto fb = fallbacks_.find(typeid(T)); fb != fallbacks_.end()) {
        // One message, then the stand-in is cached so the fault is not reported again.
        LogError(why);
        made = fb->second(path);
      }
    }
    if (made) cache_[key] = made;
    return std::static_pointer_cast<T>(made);
  }

  // `patterns` say which paths a background scene load preloads as this type: "*.svg" by ending,
  // "prefabs/*.json" by folder and ending.
  template <class T>
  void RegisterLoader(std::vector<std::string> patterns, Loader<T> loader) {
    loaders_[typeid(T)] = [this, loader](AssetDatabase& db, std::string_view path, std::string* error) -> std::shared_ptr<void> {
      std::string why;
      const std::filesystem::path full = Resolve(path, &why);
      std::shared_ptr<T> out;
      if (!full.empty()) Guarded([&] { out = loader(db, full, std::string(path), why); }, why);
      if (!out && error) *error = std::string(path) + ": " + why;
      return out;
    };
    // A background scene load preloads what the scene will show.
    for (auto& p : patterns)
      primary_.emplace_back(p, [this](std::string_view path, std::string* err) {
        const std::shared_ptr<T> asset = Load<T>(path, err);
        if (asset) Prepare(*asset);
        return asset != nullptr;
      });
  }

  // What an asset shown from the start of a scene needs at load (an SVG's raster queued for the
  // first frames): scene and prefab files ask for it, data files do not (what a table names
  // waits until it is used).
  template <class T>
  void SetPrepare(std::function<void(T&)> prepare) {
    preparers_[typeid(T)] = [prepare](void* asset) { prepare(*static_cast<T*>(asset)); };
  }
  template <class T>
  void Prepare(T& asset) const {
    if (auto it = preparers_.find(typeid(T)); it != preparers_.end()) it->second(&asset);
  }

  // A stand-in for assets of type T that fail to load (a visible placeholder picture): the
  // failure is logged once and the stand-in is returned and cached in its place.
  template <class T>
  void SetFallback(std::function<std::shared_ptr<T>(std::string_view path)> make) {
    fallbacks_[typeid(T)] = [make](std::string_view path) -> std::shared_ptr<void> { return make(path); };
  }

  // Loads an asset by its file extension's primary type, for background scene loads.
  bool Preload(std::string_view path, std::string* error = nullptr);
  bool HasLoaderFor(std::string_view path) const;
  // Forgets every cached asset (the next Load reads the file again).
  void Clear() { cache_.clear(); }

 private:
  World& world_;
  std::filesystem::path root_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
  std::map<std::type_index, std::function<std::shared_ptr<void>(AssetDatabase&, std::string_view, std::string*)>> loaders_;
  const std::function<bool(std::string_view, std::string*)>* PrimaryFor(std::string_view path) const;
  // Runs a loader; a fault the JSON library raises inside it becomes the loader's `error`.
  static void Guarded(const std::function<void()>& load, std::string& error);
  std::vector<std::pair<std::string, std::function<bool(std::string_view, std::string*)>>> primary_;
  std::map<std::type_index, std::function<std::shared_ptr<void>(std::string_view)>> fallbacks_;
  std::map<std::type_index, std::function<void(void*)>> preparers_;
};

}  // namespace engine
