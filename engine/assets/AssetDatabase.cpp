// Content paths and the asset cache.
#include "engine/assets/AssetDatabase.h"

#include "engine/frame/World.h"
#include "engine/registry/Json.h"

namespace engine {
namespace fs = std::filesystem;

// Turns content paths into files under the root and finds the preload function registered for a
// path. The loader wrappers in the header call Resolve before reading and run the loader inside
// Guarded, which turns a JSON exception into error text. Preload runs the function PrimaryFor
// finds.
AssetDatabase::AssetDatabase(World& world) : world_(world), root_(world.config().contentRoot) {}

fs::path AssetDatabase::Resolve(std::string_view path, std::string* error) const {
  const fs::path rel(path);
  auto fail = [&](const char* why) {
    if (error) *error = why;
    return fs::path{};
  };
  if (path.empty()) return fail("an empty path");
  if (rel.is_absolute() || rel.has_root_name()) return fail("an absolute path; content paths are relative to content/");
  // Normalising first lets "a/../b.svg" pass as "b.svg", while "a/../../b.svg" keeps a ".." and is
  // refused.
  for (const auto& part : rel.lexically_normal())
    if (part == "..") return fail("a path that leaves content/");
  const fs::path full = root_ / rel.lexically_normal();
  std::error_code ec;
  if (!fs::is_regular_file(full, ec)) return fail("no such file");
  return full;
}

namespace {
// "dir/*.ext" or "*.ext": a folder prefix (optional) and an ending.
bool Matches(std::string_view pattern, std::string_view path) {
  const std::size_t star = pattern.find('*');
  if (star == std::string_view::npos) return pattern == path;
  const std::string_view prefix = pattern.substr(0, star), suffix = pattern.substr(star + 1);
  // The length test stops prefix and suffix from sharing characters: "a*a" does not match "a".
  return path.size() >= prefix.size() + suffix.size() && path.substr(0, prefix.size()) == prefix &&
         path.substr(path.size() - suffix.size()) == suffix;
}
}  // namespace

const std::function<bool(std::string_view, std::string*)>* AssetDatabase::PrimaryFor(std::string_view path) const {
  // The earliest registered pattern that matches wins.
  for (const auto& [pattern, fn] : primary_)
    if (Matches(pattern, path)) return &fn;
  return nullptr;
}

void AssetDatabase::Guarded(const std::function<void()>& load, std::string& error) {
  try {
    load();
  } catch (const Json::exception& e) {
    error = JsonFault(e);
  }
}

bool AssetDatabase::HasLoaderFor(std::string_view path) const { return PrimaryFor(path) != nullptr; }

bool AssetDatabase::Preload(std::string_view path, std::string* error) {
  const auto* fn = PrimaryFor(path);
  // A path no pattern matches counts as success, since there is nothing to preload.
  return !fn || (*fn)(path, error);
}

}  // namespace engine
