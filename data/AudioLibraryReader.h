// Reading audio libraries (format: data/audio_library.md). Besides the fields' own faults (an
// unknown language among them) it rejects an entry without `id` and a clip path that does not
// load.
#pragma once

#include "core/audio/AudioDataHolder.h"
#include "data/DataReader.h"

namespace quibbo {

void ReadFields(ObjectFields& f, SeriazliedAudioLanguagePair& pair);
void ReadFields(ObjectFields& f, SeriazliedAudioLanguagePairsCollection& collection);
void ReadFields(ObjectFields& f, SerializedAudioData& entry);
void ReadFields(ObjectFields& f, AudiosList& list);
void ReadFields(ObjectFields& f, AudioDataHolder& library);

// Loads AudioDataHolder from "data/audio/*.json".
void RegisterAudioLibraryLoader(engine::AssetDatabase& db);

}  // namespace quibbo
