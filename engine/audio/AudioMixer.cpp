// Mixer groups, decibel parameters and the mixer file loader.
#include "engine/audio/AudioMixer.h"

#include <cmath>
#include <functional>

#include "engine/assets/AssetDatabase.h"
#include "engine/registry/Json.h"

namespace engine {

// Keeps volume groups as a flat list in which a child refers to its parent by index, and fills
// that list from JSON. Loading goes depth first and adds a group before its children, so in a
// loaded mixer a parent's index is smaller than its children's and the walks up the chain end at a
// root. Lookups scan the list, and a group's gain is worked out afresh on each call. Adding a
// group or setting an exposed parameter raises the version counter.
float DecibelsToGain(float dB) {
  if (dB <= kSilenceDb) return 0.f;
  return std::pow(10.f, dB / 20.f);
}

int AudioMixer::AddGroup(std::string name, int parent, std::string parameter, float volumeDb) {
  groups_.push_back({std::move(name), parent, std::move(parameter), volumeDb});
  ++version_;
  return static_cast<int>(groups_.size()) - 1;
}

std::string AudioMixer::GroupPath(int group) const {
  if (group < 0 || group >= static_cast<int>(groups_.size())) return {};
  const Group& g = groups_[static_cast<std::size_t>(group)];
  return g.parent < 0 ? g.name : GroupPath(g.parent) + "/" + g.name;
}

int AudioMixer::FindGroup(std::string_view nameOrPath) const {
  // A slash switches to comparing full paths; a plain name matches at any depth, and the first
  // match in list order wins.
  const bool isPath = nameOrPath.find('/') != std::string_view::npos;
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    const int index = static_cast<int>(i);
    if (isPath ? GroupPath(index) == nameOrPath : groups_[i].name == nameOrPath) return index;
  }
  return -1;
}

bool AudioMixer::SetFloat(std::string_view name, float dB) {
  bool found = false;
  // No early exit: several groups may share one parameter, and all of them take the new level.
  // GetFloat reports just the first of them.
  for (auto& g : groups_)
    if (!g.parameter.empty() && g.parameter == name) {
      g.volumeDb = dB;
      found = true;
    }
  if (found) ++version_;
  return found;
}

bool AudioMixer::GetFloat(std::string_view name, float& dB) const {
  for (const auto& g : groups_)
    if (!g.parameter.empty() && g.parameter == name) {
      dB = g.volumeDb;
      return true;
    }
  return false;
}

float AudioMixer::Gain(int group) const {
  float gain = 1.f;
  // Sfx at -6 dB under Master at -20 dB gives about 0.501 * 0.1 = 0.05. One silent ancestor makes
  // the whole product 0.
  for (int g = group; g >= 0 && g < static_cast<int>(groups_.size()); g = groups_[static_cast<std::size_t>(g)].parent)
    gain *= DecibelsToGain(groups_[static_cast<std::size_t>(g)].volumeDb);
  return gain;
}

namespace {

// Reads one group and its children; returns false with `error` naming the place of the fault.
bool ReadGroup(AudioMixer& mixer, const Json& j, int parent, const std::string& place, std::string& error) {
  auto fail = [&](const std::string& what) {
    error = place + ": " + what;
    return false;
  };
  if (!j.is_object()) return fail("expected an object");
  const auto name = j.find("name");
  if (name == j.end() || !name->is_string() || name->get<std::string>().empty())
    return fail("a group needs a \"name\" (a string)");
  std::string parameter;
  if (const auto p = j.find("parameter"); p != j.end()) {
    if (!p->is_string()) return fail("\"parameter\" must be a string");
    parameter = p->get<std::string>();
  }
  float volume = 0;
  if (const auto v = j.find("volume"); v != j.end()) {
    if (!JsonFloat(*v, volume)) return fail("\"volume\" must be a number of decibels");
  }
  // Rejecting other keys turns a misspelled "volume" into an error; otherwise the group would load
  // at the default 0 dB.
  for (const auto& [key, value] : j.items())
    if (key != "name" && key != "parameter" && key != "volume" && key != "children")
      return fail("unknown key \"" + key + "\"");
  // The search covers the groups read so far in the whole file, not just siblings, which keeps a
  // lookup by bare name unambiguous.
  if (mixer.FindGroup(name->get<std::string>()) >= 0) return fail("a second group named \"" + name->get<std::string>() + "\"");
  // Must come before the children are read, since they need this index as their parent. A fault
  // further down leaves the group in the mixer, so the loader drops the whole mixer on failure.
  const int self = mixer.AddGroup(name->get<std::string>(), parent, parameter, volume);
  if (const auto c = j.find("children"); c != j.end()) {
    if (!c->is_array()) return fail("\"children\" must be an array");
    for (std::size_t i = 0; i < c->size(); ++i)
      if (!ReadGroup(mixer, (*c)[i], self, place + ".children[" + std::to_string(i) + "]", error)) return false;
  }
  return true;
}

}  // namespace

void RegisterAudioMixerLoader(AssetDatabase& db) {
  db.RegisterLoader<AudioMixer>(
      {"*.mixer.json"},
      [](AssetDatabase&, const std::filesystem::path& full, const std::string& path,
         std::string& error) -> std::shared_ptr<AudioMixer> {
        std::string why;
        const Json doc = ReadJsonFile(full, why);
        if (doc.is_discarded()) {
          error = why;
          return nullptr;
        }
        if (!doc.is_object() || !doc.contains("groups") || !doc["groups"].is_array()) {
          error = "a mixer file is { \"groups\": [ ... ] }";
          return nullptr;
        }
        auto mixer = std::make_shared<AudioMixer>(path);
        const Json& groups = doc["groups"];
        for (std::size_t i = 0; i < groups.size(); ++i)
          if (!ReadGroup(*mixer, groups[i], -1, "groups[" + std::to_string(i) + "]", error)) return nullptr;
        return mixer;
      });
}

}  // namespace engine
