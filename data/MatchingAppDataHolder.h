// MatchingAppDataHolder: the memory game's card sets — one list of pairs for every picture set,
// each pair naming its set by tag and its card template. Read from "data/memory/*.json" (format:
// data/memory_cards.md). A set's pairs are used in their list order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"

namespace quibbo {

struct MatchingAppPair {
  std::string pieceTag;                   // the set, such as "Animal"; compared exactly
  std::shared_ptr<engine::Prefab> piece;  // the card template (its root carries a MatchingAppPiece)
};

struct MatchingAppPuzzle {
  std::vector<MatchingAppPair> pairs;
};

struct MatchingAppDataHolder {
  MatchingAppPuzzle data;

  // The pairs whose tag equals `tag`, letter case included, in list order; empty for none.
  std::vector<MatchingAppPair> GetPieces(const std::string& tag) const;
};

}  // namespace quibbo
