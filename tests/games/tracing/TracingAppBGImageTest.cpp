// The guide image's pool of drawn lines: a line used again comes back as a new one would, and a
// line taken while the lines fade out is not caught by that fade.
#include <gtest/gtest.h>

#include "core/tween/AlphaTween.h"
#include "engine/object/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "games/tracing/TracingAppBGImage.h"
#include "support/TestWorld.h"

namespace {

using engine::LineRenderer;
using engine::Vec3;

class TracingAppBGImageLines : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* root = w.Make("Image");
    lines = w.Make("Lines", root);
    fade = lines->AddComponent<quibbo::AlphaTween>();
    fade->propagate = true;
    image = root->AddComponent<quibbo::TracingAppBGImage>();
    image->linesParent = lines;
    image->linesParentTween = fade;
    w.Step();
  }
  // Taken and drawn as the screen draws a stroke.
  LineRenderer* Draw(Vec3 offset) {
    LineRenderer* line = image->TakeLine(offset, nullptr);
    line->startColor = line->endColor = {0, 1, 1, 1};
    line->positions.push_back({1, 2, 0});
    line->positions.push_back({3, 4, 0});
    return line;
  }
  bool UnderLines(const LineRenderer& line) const { return line.transform().parent() == &lines->transform(); }

  test::TestWorld w;
  engine::GameObject* lines = nullptr;
  quibbo::AlphaTween* fade = nullptr;
  quibbo::TracingAppBGImage* image = nullptr;
};

TEST_F(TracingAppBGImageLines, ALineUsedAgainIsEmptyShownAndSetUpAsANewOne) {
  LineRenderer* first = Draw({0, 0, -0.15f});
  first->numCapVertices = 7;
  first->numCornerVertices = 0;
  image->ReleaseLine(*first);
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_FALSE(UnderLines(*first));

  LineRenderer* again = image->TakeLine({0, 0, -0.3f}, nullptr);
  ASSERT_EQ(again, first);  // no new object for the next stroke
  EXPECT_TRUE(again->gameObject().activeInHierarchy());
  EXPECT_TRUE(UnderLines(*again));
  EXPECT_TRUE(again->positions.empty());
  EXPECT_EQ(again->numCapVertices, 3);
  EXPECT_EQ(again->numCornerVertices, 2);
  EXPECT_FLOAT_EQ(again->transform().localPosition().z, -0.3f);
}

TEST_F(TracingAppBGImageLines, ClearedLinesAreHiddenAndALineTakenDuringTheFadeOutStaysAtFullStrength) {
  LineRenderer* a = Draw({});
  LineRenderer* b = Draw({});
  fade->SetAlpha(1);
  image->ClearRenderers();
  EXPECT_TRUE(lines->transform().children().empty());
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_FALSE(b->gameObject().activeSelf());

  image->HideRenderers();  // what a stage's end does after clearing
  LineRenderer* next = Draw({});
  EXPECT_TRUE(next == a || next == b);
  w.Step(10);  // past the fade's 0.3 s
  EXPECT_FLOAT_EQ(next->startColor.a, 1);
  EXPECT_FLOAT_EQ(next->endColor.a, 1);
}

}  // namespace
