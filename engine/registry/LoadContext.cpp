// Fault messages of the loaders.
#include "engine/registry/LoadContext.h"

#include "engine/base/Log.h"

namespace engine {

// Builds the "file: object: place" prefix that faults and warnings share, skipping empty parts;
// faults pile up in `errors`, while warnings go straight to the log.
std::string LoadContext::Where() const {
  std::string w = file;
  if (!objectPath.empty()) w += ": object \"" + objectPath + "\"";
  if (!place.empty()) w += ": " + place;
  return w;
}

bool LoadContext::ClaimField(const void* owner, const void* field) {
  // The set keeps the pair, so `second` is false from the second claim on.
  if (written_.emplace(owner, field).second) return true;
  Error("this field is written twice in this file");
  return false;
}

void LoadContext::Error(const std::string& what) { errors.push_back(Where() + ": " + what); }

void LoadContext::Warn(const std::string& what) { LogError(Where() + ": " + what); }

}  // namespace engine
