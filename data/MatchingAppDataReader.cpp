// The memory card sets and their lookup by tag.
#include "data/MatchingAppDataReader.h"

namespace quibbo {

std::vector<MatchingAppPair> MatchingAppDataHolder::GetPieces(const std::string& tag) const {
  std::vector<MatchingAppPair> out;
  for (const MatchingAppPair& pair : data.pairs)
    if (pair.pieceTag == tag) out.push_back(pair);
  return out;
}

void ReadFields(ObjectFields& f, MatchingAppPair& pair) {
  f.Required("pieceTag", pair.pieceTag).Required("piece", pair.piece);
  // A path that does not load is reported by the asset codec; a null one would deal nothing.
  if (const Json* piece = f.Raw("piece"); piece && piece->is_null())
    f.ErrorAt("piece", "expected the path of a card template, found null");
}

void ReadFields(ObjectFields& f, MatchingAppPuzzle& puzzle) { f.Field("pairs", puzzle.pairs); }

void ReadFields(ObjectFields& f, MatchingAppDataHolder& holder) { f.Field("data", holder.data); }

void RegisterMatchingAppDataLoader(engine::AssetDatabase& db) {
  RegisterDataLoader<MatchingAppDataHolder>(db, {"data/memory/*.json"});
}

}  // namespace quibbo
