// Reading the effect data (format: data/vfx_data.md). Besides the fields' own faults (a template
// that does not load, an unknown kind) it rejects a kind listed twice, a kind without options
// and a template whose root carries no Vfx.
#pragma once

#include "core/vfx/VFXDataHolder.h"
#include "data/DataReader.h"

namespace quibbo {

void ReadFields(ObjectFields& f, VfxNamePair& pair);
void ReadFields(ObjectFields& f, VfxNameList& list);
void ReadFields(ObjectFields& f, VFXDataHolder& data);

// Loads VFXDataHolder from "data/vfx/*.vfx.json".
void RegisterVfxDataLoader(engine::AssetDatabase& db);

}  // namespace quibbo
