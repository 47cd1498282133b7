// Reading the text table (format: data/localization.md). Besides the fields' own faults it
// rejects a missing or repeated `key` and a second text for one language in the same entry.
#pragma once

#include "core/localization/LocalizationDataHolder.h"
#include "data/DataReader.h"

namespace quibbo {

void ReadFields(ObjectFields& f, TextLaguagePair& pair);
void ReadFields(ObjectFields& f, LocalizedText& text);
void ReadFields(ObjectFields& f, LocalizationDataHolder& table);

// Loads LocalizationDataHolder from "data/localization*.json".
void RegisterLocalizationLoader(engine::AssetDatabase& db);

}  // namespace quibbo
