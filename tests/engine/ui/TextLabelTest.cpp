// UI labels: wrapping in the rectangle, truncation to the lines that fit, best fit, and mixed
// English and Punjabi text drawing at the screen's real pixel size.
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Text.h"

namespace {

using engine::Text;
using engine::Vec2;

class Labels : public ::testing::Test {
 protected:
  Text* Label(const std::string& s, Vec2 size, int fontSize = 40) {
    engine::Canvas* canvas = w.MakeCanvas(1);
    auto* rt = w.MakeRect(&canvas->gameObject(), "label", {0.5f, 0.5f}, {}, size);
    auto* t = rt->gameObject().AddComponent<Text>();
    t->text = s;
    t->fontSize = fontSize;
    return t;
  }
  // Draws the label as the canvas would on this screen; returns the drawn box in pixels.
  Vec2 Draw(const Text& t) {
    engine::DrawList list;
    list.mapping = engine::DrawMapping::ScreenPixels(w->input().screenSize().y);
    t.PopulateMesh(list, 1);
    if (list.vertices().empty()) return {};
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const SDL_Vertex& v : list.vertices()) {
      x0 = std::min(x0, v.position.x);
      x1 = std::max(x1, v.position.x);
      y0 = std::min(y0, v.position.y);
      y1 = std::max(y1, v.position.y);
    }
    return {x1 - x0, y1 - y0};
  }
  test::UiTestWorld w{{2560, 1440}};  // 4/3 screen pixels per canvas unit
};

TEST_F(Labels, LongTextWrapsWithinTheRectangleAtTheScreensPixelSize) {
  Text* t = Label("The little monster is hungry for apples and pears", {400, 400});
  const Vec2 box = Draw(*t);
  ASSERT_NE(t->renderedImage(), nullptr);
  EXPECT_GT(t->renderedImage()->lineCount, 1);
  EXPECT_LE(box.x, 400 * 4.f / 3 + 1);
  // Rasterised at the pixels shown (40 canvas units × 4/3 a line, at least), not at 40.
  EXPECT_GT(t->renderedImage()->lineHeight, 40 * 4.f / 3);
  t->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  Draw(*t);
  EXPECT_EQ(t->renderedImage()->lineCount, 1);
}

TEST_F(Labels, TruncationKeepsTheLinesThatFitAndAlwaysTheFirst) {
  Text* t = Label("one\ntwo\nthree", {400, 10});
  const Vec2 oneLine = Draw(*t);
  ASSERT_NE(t->renderedImage(), nullptr);
  EXPECT_NEAR(oneLine.y, t->renderedImage()->lineHeight, 1.5f);
  t->verticalOverflow = Text::VerticalWrapMode::Overflow;
  EXPECT_GT(Draw(*t).y, 2.5f * t->renderedImage()->lineHeight);
}

TEST_F(Labels, BestFitPicksTheLargestSizeThatFits) {
  Text* t = Label("ਪੰਜਾਬੀ ਅੱਖਰ and English", {300, 60}, 40);
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 8;
  t->resizeTextMaxSize = 80;
  t->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  const Vec2 box = Draw(*t);
  const int fitted = t->renderedFontSize();
  EXPECT_GT(fitted, 8);
  EXPECT_LT(fitted, 80);
  EXPECT_LE(box.x, 300 * 4.f / 3 + 1);
  t->text += " more";  // longer text, same box: smaller
  Draw(*t);
  EXPECT_LT(t->renderedFontSize(), fitted);
}

TEST_F(Labels, AnEmptyLabelDrawsNothingAndAsksForNoSize) {
  Text* t = Label("", {100, 100});
  EXPECT_EQ(Draw(*t), (Vec2{}));
  EXPECT_EQ(t->preferredSize(), (Vec2{}));
}

}  // namespace
