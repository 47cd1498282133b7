// AudioMixer: a tree of named groups (Master > Sfx, Master > Audio, ...) whose volumes are
// exposed parameters in decibels. A source routed to a group sounds at the product of the linear
// gains of that group and all its parents. Loaded by path ("*.mixer.json", format in
// engine/audio/FORMAT.md). The asset is shared: every source routed to it hears a SetFloat.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetDatabase;

// Decibels to a linear gain; at or below kSilenceDb the gain is exactly 0.
inline constexpr float kSilenceDb = -80.f;
float DecibelsToGain(float dB);

class AudioMixer {
 public:
  struct Group {
    std::string name;
    int parent = -1;        // index into groups(), -1 for a root
    std::string parameter;  // exposed parameter driving this group's volume; may be empty
    float volumeDb = 0;     // current volume, decibels
  };

  explicit AudioMixer(std::string path = {}) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  const std::vector<Group>& groups() const { return groups_; }
  // Adds a group under `parent` (-1: a root); returns its index. For the loader and tests.
  int AddGroup(std::string name, int parent = -1, std::string parameter = {}, float volumeDb = 0);
  // A group by its name ("Sfx") or its path from the root ("Master/Sfx"); -1 when unknown.
  int FindGroup(std::string_view nameOrPath) const;
  std::string GroupPath(int group) const;

  // Exposed parameters, in decibels. False when no group exposes `name`.
  bool SetFloat(std::string_view name, float dB);
  bool GetFloat(std::string_view name, float& dB) const;

  // Linear gain of a group: the product of its chain's gains, 1 for an unknown group.
  float Gain(int group) const;
  // Grows on every change, so sources re-apply their volumes only when something moved.
  std::uint64_t version() const { return version_; }

 private:
  std::string path_;
  std::vector<Group> groups_;
  std::uint64_t version_ = 0;
};

// What a source's output names in scene data: {"mixer": "audio/GameMixer.mixer.json", "group": "Sfx"}.
// An empty handle sends straight to the device at full gain.
struct AudioMixerGroup {
  std::shared_ptr<AudioMixer> mixer;
  std::string group;  // a name or a path, as FindGroup takes it

  explicit operator bool() const { return mixer && mixer->FindGroup(group) >= 0; }
  float Gain() const { return mixer ? mixer->Gain(mixer->FindGroup(group)) : 1.f; }
  bool operator==(const AudioMixerGroup& o) const { return mixer == o.mixer && group == o.group; }
};

// Registers the mixer loader ("*.mixer.json") with the asset database.
void RegisterAudioMixerLoader(AssetDatabase& db);

}  // namespace engine
