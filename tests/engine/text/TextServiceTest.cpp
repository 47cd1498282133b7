// Text: runs split by script, Gurmukhi through its own font, wrapping, and the cache.
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/text/ScriptRuns.h"
#include "engine/text/TextService.h"
#include "support/TestWorld.h"

namespace {

using engine::Script;
using engine::ScriptRun;

// Checks the two stages of text drawing: splitting a string into script runs, driven by a table of
// strings and expected runs, and rendering whole strings through the shared text service. The
// rendering tests compare sizes, line counts and the service's render count instead of pixels. As
// the service is a single instance, its fixture empties the cache before each test.
struct RunCase {
  const char* what;
  const char* text;
  // Start byte, end byte (not included) and script. In the mixed case the 18-byte word and the
  // space after it make {3, 22}.
  std::vector<ScriptRun> runs;
};

class ScriptRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(ScriptRuns, SplitWhereTheScriptChanges) {
  const RunCase& c = GetParam();
  EXPECT_EQ(engine::SplitByScript(c.text), c.runs) << c.what;
}

// Byte lengths: every Gurmukhi letter and sign is 3 bytes in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Texts, ScriptRuns,
    ::testing::Values(RunCase{"empty", "", {}},
                      RunCase{"Latin only", "Hello, world!", {{0, 13, Script::Latin}}},
                      RunCase{"Gurmukhi with its vowel signs", "ਪੰਜਾਬੀ", {{0, 18, Script::Gurmukhi}}},
                      RunCase{"spaces join the run they are in", "ਪੰਜਾਬੀ ਅੱਖਰ", {{0, 31, Script::Gurmukhi}}},
                      RunCase{"mixed", "Hi ਪੰਜਾਬੀ ok", {{0, 3, Script::Latin}, {3, 22, Script::Gurmukhi}, {22, 24, Script::Latin}}},
                      RunCase{"leading digits take the first letter's script", "12 ਅ", {{0, 6, Script::Gurmukhi}}},
                      RunCase{"the danda is Gurmukhi", "ਹਾਂ।", {{0, 12, Script::Gurmukhi}}},
                      RunCase{"only punctuation reads as Latin", "?!", {{0, 2, Script::Latin}}}));

class TextService : public ::testing::Test {
 protected:
  TextService() {
    engine::RegisterEngineTypes(*w);
    engine::TextService::Instance().ClearCache();
  }
  test::TestWorld w;
  engine::TextService& service = engine::TextService::Instance();
};

TEST_F(TextService, UnchangedTextIsShapedOnce) {
  engine::TextStyle style;
  // Later counts are compared with this one, so what earlier tests rendered does not matter.
  const auto before = service.renderCount();
  auto a = service.Render("ਪੰਜਾਬੀ ਅੱਖਰ and English", style);
  auto b = service.Render("ਪੰਜਾਬੀ ਅੱਖਰ and English", style);
  EXPECT_EQ(a, b);
  EXPECT_EQ(service.renderCount(), before + 1);
  // The size is part of what a cached result is matched by, so the same string at another size is
  // rendered anew.
  style.pixelSize = 40;
  service.Render("ਪੰਜਾਬੀ ਅੱਖਰ and English", style);
  EXPECT_EQ(service.renderCount(), before + 2);
}

TEST_F(TextService, GurmukhiIsDrawnWithItsFontAndShaped) {
  engine::TextStyle style;
  style.pixelSize = 40;
  auto gurmukhi = service.Render("ਕਿ", style);  // the vowel sign sits before the consonant, on one glyph box
  auto latin = service.Render("ki", style);
  ASSERT_TRUE(gurmukhi->texture && latin->texture);
  EXPECT_GT(gurmukhi->size.x, 10);
  // Two characters shaped into one cluster: narrower than two separate glyph advances would be.
  style.gurmukhiFont = nullptr;
  auto consonant = service.Render("ਕ", style);
  EXPECT_LT(gurmukhi->size.x, consonant->size.x * 2);
}

TEST_F(TextService, WrapsToTheWidthAndKeepsNewlines) {
  engine::TextStyle style;
  style.pixelSize = 20;
  auto one = service.Render("one two three four five six", style);
  EXPECT_EQ(one->lineCount, 1);
  style.wrapWidth = one->size.x / 2.5f;
  auto wrapped = service.Render("one two three four five six", style);
  EXPECT_GE(wrapped->lineCount, 3);
  EXPECT_LE(wrapped->size.x, style.wrapWidth + 1);
  // Zero turns wrapping off, so the three lines come from the two newlines alone.
  style.wrapWidth = 0;
  EXPECT_EQ(service.Render("a\nb\nc", style)->lineCount, 3);
  // Empty text still returns a result that can be dereferenced, only without a texture.
  EXPECT_FALSE(service.Render("", style)->texture);
}

}  // namespace
