// Reading the memory card sets (format: data/memory_cards.md). Besides the fields' own faults it
// rejects a pair without a tag or without a card template that loads.
#pragma once

#include "data/DataReader.h"
#include "data/MatchingAppDataHolder.h"

namespace quibbo {

void ReadFields(ObjectFields& f, MatchingAppPair& pair);
void ReadFields(ObjectFields& f, MatchingAppPuzzle& puzzle);
void ReadFields(ObjectFields& f, MatchingAppDataHolder& holder);

// Loads MatchingAppDataHolder from "data/memory/*.json".
void RegisterMatchingAppDataLoader(engine::AssetDatabase& db);

}  // namespace quibbo
