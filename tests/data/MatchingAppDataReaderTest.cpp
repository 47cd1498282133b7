// The memory card sets: pairs by tag, exactly as written, and the faults a file is refused for.
// The data layer knows no card, so any prefab stands in for a card template here.
#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "data/DataWorld.h"
#include "data/MatchingAppDataReader.h"

namespace {

using quibbo::MatchingAppDataHolder;

// Feeds short JSON texts through test::DataWorld into a MatchingAppDataHolder, then looks either
// at the pairs that come out or at the first fault reported. Both tests register the core types on
// the world before they read. The first goes on to query the filled holder with GetPieces, while
// the second runs a table of broken pairs and looks at the error list alone.
TEST(MatchingAppData, GetPiecesKeepsListOrderAndComparesTagsExactly) {
  test::DataWorld d;
  quibbo::RegisterCoreTypes(d.w->types());
  MatchingAppDataHolder holder;
  const auto errors = d.ReadText(R"({ "data": { "pairs": [
      { "pieceTag": "Animal", "piece": "prefabs/ui/Fader.json" },
      { "pieceTag": "Color", "piece": "prefabs/ui/Prompt.json" },
      { "pieceTag": "Animal", "piece": "prefabs/ui/TopToast.json" } ] } })",
                                 holder);
  ASSERT_TRUE(errors.empty()) << errors.front();
  const auto animals = holder.GetPieces("Animal");
  ASSERT_EQ(animals.size(), 2u);
  ASSERT_TRUE(animals[0].piece && animals[0].piece->root);
  EXPECT_EQ(animals[0].piece->root->name(), "Fader");
  // The second match is pairs[2], so the Color pair between the two is skipped and file order is
  // kept. Comparing root pointers shows that both name the same prefab root.
  EXPECT_EQ(animals[1].piece->root, holder.data.pairs[2].piece->root);
  EXPECT_TRUE(holder.GetPieces("animal").empty());
  EXPECT_TRUE(holder.GetPieces("").empty());
}

TEST(MatchingAppData, APairWithoutTagOrCardIsAFaultWithItsPlace) {
  test::DataWorld d;
  quibbo::RegisterCoreTypes(d.w->types());
  struct Case { const char* pair; const char* message; };
  // Each message is searched for as a substring, so a case may leave out the file name or, as the
  // last one does, the reason.
  const Case cases[] = {
      {R"({ "piece": "prefabs/ui/Fader.json" })", "data/test.json: /data/pairs/0/pieceTag: missing"},
      {R"({ "pieceTag": "", "piece": "prefabs/ui/Fader.json" })", "/data/pairs/0/pieceTag: must not be empty"},
      {R"({ "pieceTag": "Animal" })", "/data/pairs/0/piece: missing"},
      {R"({ "pieceTag": "Animal", "piece": null })", "/data/pairs/0/piece: expected the path of a card template"},
      {R"({ "pieceTag": "Animal", "piece": "prefabs/ui/Fader.json", "sfx": "x" })", "/data/pairs/0/sfx"},
  };
  for (const Case& c : cases) {
    MatchingAppDataHolder holder;
    const auto errors = d.ReadText(std::string(R"({ "data": { "pairs": [ )") + c.pair + " ] } }", holder);
    // The ASSERT keeps front() below from being called on an empty list, which would be undefined.
    ASSERT_FALSE(errors.empty()) << c.pair;
    EXPECT_NE(errors.front().find(c.message), std::string::npos) << errors.front();
  }
}

}  // namespace
