// The data asset loaders, one per asset type.
#include "data/DataAssets.h"

#include "data/AudioLibraryReader.h"
#include "data/ColoringShapesReader.h"
#include "data/LocalizationReader.h"
#include "data/MatchingAppDataReader.h"
#include "data/ShapesReader.h"

namespace quibbo {

void RegisterDataAssets(engine::AssetDatabase& db) {
  RegisterAudioLibraryLoader(db);
  RegisterLocalizationLoader(db);
  RegisterShapesLoader(db);
  RegisterMatchingAppDataLoader(db);
  RegisterColoringShapesLoader(db);
}

}  // namespace quibbo
