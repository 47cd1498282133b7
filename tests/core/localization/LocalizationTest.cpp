// The text table's lookup and authoring aid, the app-wide text manager and its announcement.
#include <gtest/gtest.h>

#include "core/localization/LocalizationManager.h"
#include "support/TestWorld.h"

namespace {

using quibbo::LocalizationDataHolder;
using quibbo::LocalizationLanguage;
using quibbo::LocalizationManager;
using quibbo::LocalizedText;

// Checks the text table, the per-key text record and the manager that serves them app-wide. The
// helpers build small tables in code; the plain tests query them directly, and the fixture tests
// go through the manager's static instance and its static language event. Because those statics
// outlive a test's world, the fixture clears the event's subscribers after each test.
LocalizedText Text(std::string key, std::vector<quibbo::TextLaguagePair> values) {
  LocalizedText t;
  t.key = std::move(key);
  t.values = std::move(values);
  return t;
}

// Initialize runs after both rows are pushed, so that lookups cover them. "only_english"
// deliberately has no Punjabi pair, which gives the lookup test a known key with a missing
// language.
std::shared_ptr<LocalizationDataHolder> Table() {
  auto t = std::make_shared<LocalizationDataHolder>();
  t->data.push_back(Text("hello", {{LocalizationLanguage::ENGLISH, "Hello"}, {LocalizationLanguage::PUNJABI, "ਸਤ ਸ੍ਰੀ ਅਕਾਲ"}}));
  t->data.push_back(Text("only_english", {{LocalizationLanguage::ENGLISH, "Only"}}));
  t->Initialize();
  return t;
}

TEST(LocalizationDataHolder, LooksUpAKeyInALanguage) {
  const auto t = Table();
  // The optional keeps "no such text" apart from an empty text. A known key without the language
  // gives nullopt as well; there is no fallback to English.
  struct Case { const char* key; LocalizationLanguage language; std::optional<std::string> text; };
  const Case cases[] = {
      {"hello", LocalizationLanguage::ENGLISH, "Hello"},
      {"hello", LocalizationLanguage::PUNJABI, "ਸਤ ਸ੍ਰੀ ਅਕਾਲ"},
      {"only_english", LocalizationLanguage::PUNJABI, std::nullopt},
      {"missing", LocalizationLanguage::ENGLISH, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(t->GetValue(c.key, c.language), c.text) << c.key;
}

TEST(LocalizedText, CheckLanguageAddsOneEmptyPairForAMissingLanguage) {
  LocalizedText text = Text("k", {{LocalizationLanguage::ENGLISH, "Hi"}});
  EXPECT_FALSE(text.ContainsLanguage(LocalizationLanguage::PUNJABI));
  // The second call finds the pair the first one added, and the English call finds the authored
  // one, so three calls leave two pairs and "Hi" untouched.
  text.CheckLanguage(LocalizationLanguage::PUNJABI);
  text.CheckLanguage(LocalizationLanguage::PUNJABI);
  text.CheckLanguage(LocalizationLanguage::ENGLISH);
  ASSERT_EQ(text.values.size(), 2u);
  EXPECT_EQ(text.values[0].text, "Hi");
  EXPECT_EQ(text.values[1].language, LocalizationLanguage::PUNJABI);
  EXPECT_EQ(text.values[1].text, "");
}

class LocalizationManagerTest : public ::testing::Test {
 protected:
  // The subscribers capture the test's locals by reference. Left in the static event, they would
  // be called with dangling references by a later test.
  void TearDown() override { LocalizationManager::onLanguageChanged.Clear(); }
  test::TestWorld w;
};

TEST_F(LocalizationManagerTest, TheFirstManagerStaysAndASecondOneDestroysItsObject) {
  engine::GameObject* first = w.Make("Localization");
  // A manager without a table must still be created and take the instance slot.
  first->AddComponent<LocalizationManager>()->data = nullptr;
  ASSERT_EQ(LocalizationManager::instance.Get(), first->GetComponent<LocalizationManager>());

  engine::GameObject* second = w.Make("Localization (menu again)");
  auto* secondManager = second->AddComponent<LocalizationManager>();
  // The Ref is taken while the object is alive, because the step destroys it. After that,
  // secondManager is only compared as a pointer, not dereferenced.
  const engine::Ref<engine::GameObject> secondObject(second);
  w.Step();
  EXPECT_FALSE(secondObject) << "the newcomer's object is destroyed";
  EXPECT_EQ(LocalizationManager::instance.Get(), first->GetComponent<LocalizationManager>());
  EXPECT_NE(LocalizationManager::instance.Get(), secondManager);
  EXPECT_EQ(first->scene(), &w->persistentScene()) << "the first one survives scene changes";
}

TEST_F(LocalizationManagerTest, TheManagerIndexesItsTableAtCreation) {
  // The test doesn't call Initialize on this table, so the lookup after activation works only if
  // the manager indexes it.
  auto table = std::make_shared<LocalizationDataHolder>();
  table->data.push_back(Text("play", {{LocalizationLanguage::PUNJABI, "ਖੇਡੋ"}}));
  engine::GameObject* g = w.Make("Localization");
  // While the object is inactive, the manager's creation step waits. That leaves time to assign
  // the table, and GetText answers nullopt until activation.
  g->SetActive(false);
  g->AddComponent<LocalizationManager>()->data = table;
  EXPECT_EQ(LocalizationManager::GetText("play", LocalizationLanguage::PUNJABI), std::nullopt);
  g->SetActive(true);
  EXPECT_EQ(LocalizationManager::GetText("play", LocalizationLanguage::PUNJABI), "ਖੇਡੋ");
}

TEST_F(LocalizationManagerTest, InvokeOnLanguageCallsEverySubscriberAndRemovalsHold) {
  std::vector<std::string> heard;
  LocalizationManager::InvokeOnLanguage(LocalizationLanguage::PUNJABI);  // nobody listens: nothing happens
  const int a = LocalizationManager::onLanguageChanged.Add([&](LocalizationLanguage l) { heard.push_back("a" + std::to_string(int(l))); });
  // The id is declared before the subscriber so the lambda can capture it by reference and read
  // the value Add returns later.
  int b = 0;
  b = LocalizationManager::onLanguageChanged.Add([&](LocalizationLanguage l) {
    heard.push_back("b" + std::to_string(int(l)));
    LocalizationManager::onLanguageChanged.Remove(b);  // a label going away while it is told
  });
  // PUNJABI is 1 and ENGLISH is 0. The first call logs a1 and b1, and b removes itself while the
  // event is still calling; the second logs only a0; after a is removed, the third logs nothing.
  LocalizationManager::InvokeOnLanguage(LocalizationLanguage::PUNJABI);
  LocalizationManager::InvokeOnLanguage(LocalizationLanguage::ENGLISH);
  LocalizationManager::onLanguageChanged.Remove(a);
  LocalizationManager::InvokeOnLanguage(LocalizationLanguage::PUNJABI);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a0"}));
  EXPECT_TRUE(LocalizationManager::onLanguageChanged.empty());
}

}  // namespace
