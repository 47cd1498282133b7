// UI labels: wrapping in the rectangle, truncation to the lines that fit, best fit, and mixed
// English and Punjabi text drawing at the screen's real pixel size.
#include <gtest/gtest.h>

#include <functional>

#include "UiTestWorld.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Font.h"
#include "engine/registry/LoadContext.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/text/TextService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/SameDrawList.h"

namespace {

using engine::Text;
using engine::Vec2;

class Labels : public ::testing::Test {
 protected:
  // Each call makes a canvas of its own with one label in its centre. The size is in canvas units,
  // not in screen pixels.
  Text* Label(const std::string& s, Vec2 size, int fontSize = 40) {
    engine::Canvas* canvas = w.MakeCanvas(1);
    auto* rt = w.MakeRect(&canvas->gameObject(), "label", {0.5f, 0.5f}, {}, size);
    auto* t = rt->gameObject().AddComponent<Text>();
    t->text = s;
    t->fontSize = fontSize;
    return t;
  }
  // The label drawn as the canvas would draw it on this screen.
  engine::DrawList Drawn(const Text& t) {
    engine::DrawList list;
    // The mapping has to be in place before the mesh is filled, because the label takes its pixel
    // size from it.
    list.mapping = engine::DrawMapping::ScreenPixels(w->input().screenSize().y);
    t.PopulateMesh(list, 1);
    return list;
  }
  // Draws the label; returns the drawn box in pixels.
  Vec2 Draw(const Text& t) {
    const engine::DrawList list = Drawn(t);
    // Without vertices the extremes below would stay inverted and give a huge negative size; the
    // empty label's test relies on the zero box.
    if (list.vertices().empty()) return {};
    // Starts inside out, so the first vertex replaces all four.
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const SDL_Vertex& v : list.vertices()) {
      x0 = std::min(x0, v.position.x);
      x1 = std::max(x1, v.position.x);
      y0 = std::min(y0, v.position.y);
      y1 = std::max(y1, v.position.y);
    }
    return {x1 - x0, y1 - y0};
  }
  // A scale other than 1 makes canvas units and pixels differ, so a mix-up of the two shows in the
  // numbers.
  test::UiTestWorld w{{2560, 1440}};  // 4/3 screen pixels per canvas unit
};

TEST_F(Labels, LongTextWrapsWithinTheRectangleAtTheScreensPixelSize) {
  Text* t = Label("The little monster is hungry for apples and pears", {400, 400});
  const Vec2 box = Draw(*t);
  // The image and the font size in use are results of drawing, so each test draws before it reads
  // them, and again after a change.
  ASSERT_NE(t->renderedImage(), nullptr);
  EXPECT_GT(t->renderedImage()->lineCount, 1);
  // 400 units are about 533 pixels; the extra one allows for rounding.
  EXPECT_LE(box.x, 400 * 4.f / 3 + 1);
  // Rasterised at the pixels shown (40 canvas units × 4/3 a line, at least), not at 40.
  EXPECT_GT(t->renderedImage()->lineHeight, 40 * 4.f / 3);
  // With wrapping off only a line break in the text could start a second line, and this text has
  // none.
  t->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  Draw(*t);
  EXPECT_EQ(t->renderedImage()->lineCount, 1);
}

TEST_F(Labels, TruncationKeepsTheLinesThatFitAndAlwaysTheFirst) {
  // The rectangle is 10 units high, less than a single line at size 40, so by height alone not
  // even the first line would fit.
  Text* t = Label("one\ntwo\nthree", {400, 10});
  const Vec2 oneLine = Draw(*t);
  ASSERT_NE(t->renderedImage(), nullptr);
  EXPECT_NEAR(oneLine.y, t->renderedImage()->lineHeight, 1.5f);
  t->verticalOverflow = Text::VerticalWrapMode::Overflow;
  // Three lines with vertical overflow are taller than two and a half line heights, which two
  // lines could not reach.
  EXPECT_GT(Draw(*t).y, 2.5f * t->renderedImage()->lineHeight);
}

TEST_F(Labels, BestFitPicksTheLargestSizeThatFits) {
  Text* t = Label("ਪੰਜਾਬੀ ਅੱਖਰ and English", {300, 60}, 40);
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 8;
  t->resizeTextMaxSize = 80;
  // With wrapping off the text can't escape into a second line, so its width limits the size as
  // well as its height.
  t->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  const Vec2 box = Draw(*t);
  const int fitted = t->renderedFontSize();
  // Strictly between the two limits, so the size comes from the search and not from either end of
  // the range.
  EXPECT_GT(fitted, 8);
  EXPECT_LT(fitted, 80);
  EXPECT_LE(box.x, 300 * 4.f / 3 + 1);
  // The earlier size was copied out above because the next draw replaces it.
  t->text += " more";  // longer text, same box: smaller
  Draw(*t);
  EXPECT_LT(t->renderedFontSize(), fitted);
}

TEST_F(Labels, AnEmptyLabelDrawsNothingAndAsksForNoSize) {
  Text* t = Label("", {100, 100});
  EXPECT_EQ(Draw(*t), (Vec2{}));
  EXPECT_EQ(t->preferredSize(), (Vec2{}));
}

// A label measured and drawn every frame keeps its images while nothing they come from changes:
// after every kind of change, what it draws and the size it asks for are what a copy of it that
// kept nothing gives.
struct LabelChange {
  // One way a label can change, with the text that names it in a failure.
  const char* what;
  std::function<void(Text&, test::UiTestWorld&)> change;
  bool fitted = false;  // best fit on from the start, searched and kept before the change
};

// Writes a field through the type registry's reader instead of assigning the member, so a kept
// image must notice this route too. The value is JSON text, so a string needs its own quotes, and
// the field must be one registered for Text.
void WriteThroughData(Text& t, test::UiTestWorld& w, const char* field, const char* json) {
  engine::LoadContext ctx(*w, w->types(), w->assets(), "test");
  w->types().Find("Text")->FindField(field)->read(&t, engine::Json::parse(json), ctx);
  EXPECT_TRUE(ctx.errors.empty()) << field;
}

TEST_F(Labels, AKeptLabelIsWhatALabelThatKeptNothingGives) {
  auto bold = [this] { return w->assets().Load<engine::Font>("fonts/Andika-Bold.ttf"); };
  // The first row changes nothing and checks that keeping is harmless in itself. The row that
  // swaps one letter, The to Whe, catches a comparison by length alone.
  const LabelChange changes[] = {
      {"nothing", [](Text&, test::UiTestWorld&) {}},
      {"text written", [](Text& t, test::UiTestWorld&) { t.text = "The monster is hungry for apples"; }},
      {"text of the same length", [](Text& t, test::UiTestWorld&) { t.text[0] = 'W'; }},
      {"text set", [](Text& t, test::UiTestWorld&) { t.SetText("ਪੰਜਾਬੀ ਅੱਖਰ"); }},
      {"text through data", [](Text& t, test::UiTestWorld& w) { WriteThroughData(t, w, "text", R"("Pears, please")"); }},
      {"font size", [](Text& t, test::UiTestWorld&) { t.fontSize = 52; }},
      {"font size through data", [](Text& t, test::UiTestWorld& w) { WriteThroughData(t, w, "fontSize", "24"); }},
      {"font", [&](Text& t, test::UiTestWorld&) { t.font = bold(); }},
      {"font style", [](Text& t, test::UiTestWorld&) { t.fontStyle = Text::FontStyle::Bold; }},
      {"alignment", [](Text& t, test::UiTestWorld&) { t.alignment = engine::TextAnchor::UpperRight; }},
      {"wrapping off", [](Text& t, test::UiTestWorld&) { t.horizontalOverflow = Text::HorizontalWrapMode::Overflow; }},
      {"line spacing", [](Text& t, test::UiTestWorld&) { t.lineSpacing = 1.5f; }},
      {"rectangle narrowed", [](Text& t, test::UiTestWorld&) { t.rectTransform().SetSizeDelta({150, 300}); }},
      {"label scaled", [](Text& t, test::UiTestWorld&) { t.rectTransform().SetLocalScale({1.5f, 1.5f, 1}); }},
      {"best fit on", [](Text& t, test::UiTestWorld&) { t.resizeTextForBestFit = true; }},
      {"best fit's range", [](Text& t, test::UiTestWorld&) { t.resizeTextMaxSize = 20; }, true},
      {"best fit's font", [&](Text& t, test::UiTestWorld&) { t.font = bold(); }, true},
      {"best fit's font style", [](Text& t, test::UiTestWorld&) { t.fontStyle = Text::FontStyle::Bold; }, true},
      {"best fit's line spacing", [](Text& t, test::UiTestWorld&) { t.lineSpacing = 2; }, true},
      {"the text service's cache emptied", [](Text&, test::UiTestWorld&) { engine::TextService::Instance().ClearCache(); }},
  };
  for (const LabelChange& c : changes) {
    Text* t = Label("The little monster is hungry", {300, 300});
    // Has to be on before the first draw, so that a search result exists for the change to make
    // stale.
    if (c.fitted) {
      t->resizeTextForBestFit = true;
      t->resizeTextMaxSize = 60;
    }
    // Drawing and measuring here fills what the label keeps; without it the change would meet an
    // empty label and the comparison would prove little.
    Drawn(*t);
    (void)t->preferredSize();
    c.change(*t, w);
    // The first round compares straight after the change, the second when the label has drawn and
    // kept its new state.
    for (int frame = 0; frame < 2; ++frame) {
      // The copy is made after the change and under the same parent, so it has the same fields,
      // rectangle and scale but has drawn nothing yet.
      Text* fresh = w->Instantiate(*t, t->transform().parent());
      EXPECT_TRUE(test::SameDrawList(Drawn(*t), Drawn(*fresh))) << c.what << ", frame " << frame;
      EXPECT_EQ(t->renderedFontSize(), fresh->renderedFontSize()) << c.what << ", frame " << frame;
      EXPECT_EQ(t->preferredSize(), fresh->preferredSize()) << c.what << ", frame " << frame;
      // Removed at once, since the world is not stepped in this loop and the copies would
      // otherwise pile up on the canvas.
      w->DestroyImmediate(&fresh->gameObject());
    }
  }
}

}  // namespace
