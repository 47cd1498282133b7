// Audio libraries.
#include "data/AudioLibraryReader.h"

namespace quibbo {

void ReadFields(ObjectFields& f, SeriazliedAudioLanguagePair& pair) {
  f.Field("_name", pair._name).Field("language", pair.language).Field("clips", pair.clips);
  // A null in the list would be a recording that never plays (a path that fails to load is
  // reported by the path's own read).
  if (const Json* clips = f.Raw("clips"); clips && clips->is_array()) {
    DataReader::At at(f.reader(), "clips");
    for (std::size_t i = 0; i < clips->size(); ++i) {
      if (!(*clips)[i].is_null()) continue;
      DataReader::At element(f.reader(), i);
      f.reader().Error("expected the path of an audio clip, found null");
    }
  }
  if (pair._name.empty())
    for (const auto& [name, value] : engine::EnumNames<Language>::values)
      if (value == pair.language) pair._name = name;
}

void ReadFields(ObjectFields& f, SeriazliedAudioLanguagePairsCollection& collection) { f.Field("list", collection.list); }

void ReadFields(ObjectFields& f, SerializedAudioData& entry) {
  f.Required("id", entry.id)
      .Field("playInSequence", entry.playInSequence)
      .Field("repeatThreshold", entry.repeatThreshold)
      .Required("audios", entry.audios)
      .Field("lastIndex", entry.lastIndex);
}

void ReadFields(ObjectFields& f, AudiosList& list) { f.Field("list", list.list); }

void ReadFields(ObjectFields& f, AudioDataHolder& library) { f.Field("data", library.data); }

void RegisterAudioLibraryLoader(engine::AssetDatabase& db) { RegisterDataLoader<AudioDataHolder>(db, {"data/audio/*.json"}); }

}  // namespace quibbo
