// Registering the data layer with a world's asset database.
#include "data/DataTypes.h"

#include "data/DataAssets.h"
#include "data/VfxDataReader.h"

namespace quibbo {

void RegisterDataTypes(engine::AssetDatabase& db) {
  RegisterDataAssets(db);
  RegisterVfxDataLoader(db);
}

}  // namespace quibbo
