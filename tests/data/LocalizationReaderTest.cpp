// The text table file: entries with their defaults, and the faults it is refused for.
#include <gtest/gtest.h>

#include "data/DataWorld.h"
#include "data/LocalizationReader.h"

namespace {

using quibbo::LocalizationDataHolder;
using quibbo::LocalizationLanguage;

// The table is read through the same helper as the audio libraries, which names every text
// "data/test.json"; the expected messages begin with that name.
class LocalizationReader : public ::testing::Test {
 protected:
  test::DataWorld d;
};

TEST_F(LocalizationReader, FillsTheTable) {
  LocalizationDataHolder table;
  const auto errors = d.ReadText(R"({ "data": [
      { "key": "play", "values": [ { "language": "ENGLISH", "text": "Play" }, { "language": "PUNJABI", "text": "ਖੇਡੋ" } ] },
      { "key": "empty", "foldout": true } ] })",
                                 table);
  ASSERT_TRUE(errors.empty()) << errors.front();
  // Lookups by key come after Initialize; the checks on table.data below read the entries
  // directly.
  table.Initialize();
  EXPECT_EQ(table.GetValue("play", LocalizationLanguage::PUNJABI), "ਖੇਡੋ");
  // An entry may leave out its values: it is kept with an empty list, and no fault is raised.
  EXPECT_TRUE(table.data.at(1).values.empty());
  EXPECT_TRUE(table.data.at(1).foldout);
}

TEST_F(LocalizationReader, BrokenFilesNameTheFileThePlaceAndTheFault) {
  struct Case { const char* name; std::string text; std::string message; };
  // Numbers here are not those of the audio libraries: 1 is PUNJABI, so it clashes with the name
  // "PUNJABI" in the same entry, and 2, which is PUNJABI there, is refused. A repeat is reported
  // at the second place and points back to the first.
  const Case cases[] = {
      {"missing key", R"({ "data": [ { "values": [] } ] })", "data/test.json: /data/0/key: missing"},
      {"repeated key", R"({ "data": [ { "key": "a" }, { "key": "a" } ] })",
       "data/test.json: /data/1/key: \"a\" is already the key of /data/0"},
      {"two texts in one language", R"({ "data": [ { "key": "a", "values": [ { "language": "PUNJABI" }, { "language": 1 } ] } ] })",
       "data/test.json: /data/0/values/1/language: \"PUNJABI\" is already the language of /data/0/values/0"},
      {"the count is no language", R"({ "data": [ { "key": "a", "values": [ { "language": "LENGTH" } ] } ] })",
       "data/test.json: /data/0/values/0/language: \"LENGTH\" is not one of ENGLISH, PUNJABI"},
      {"narration's numbering", R"({ "data": [ { "key": "a", "values": [ { "language": 2 } ] } ] })",
       "data/test.json: /data/0/values/0/language: 2 is not one of ENGLISH, PUNJABI"},
      {"pair without language", R"({ "data": [ { "key": "a", "values": [ { "text": "x" } ] } ] })",
       "data/test.json: /data/0/values/0/language: missing"},
      {"unknown field", R"({ "data": [ { "key": "a", "value": [] } ] })", "data/test.json: /data/0/value: unknown field"},
  };
  for (const Case& c : cases) {
    LocalizationDataHolder table;
    const auto errors = d.ReadText(c.text, table);
    // One fault must give one message, and the size is asserted first because front() needs an
    // element.
    ASSERT_EQ(errors.size(), 1u) << c.name << (errors.empty() ? "" : ": " + errors.front());
    // The whole message is compared, not just its beginning, so any change to the reader's wording
    // has to be made in the table above too.
    EXPECT_EQ(errors.front(), c.message) << c.name;
  }
}

}  // namespace
