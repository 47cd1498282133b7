// Badge: which values hide it, the format, a badge that starts hidden, the number forms.
#include <gtest/gtest.h>

#include "core/ui/controls/Badge.h"
#include "engine/ui/Text.h"
#include "core/ui/ScreenTestWorld.h"

namespace {

using quibbo::Badge;

// A badge with its text on a child object, the layout from which the badge finds the text without
// a reference in the scene data.
struct Badges : ::testing::Test {
  test::ScreenTestWorld s;
  Badge* badge = nullptr;
  engine::Text* count = nullptr;

  void SetUp() override {
    s.Build(R"({ "objects": [ { "name": "Badge", "components": [ { "type": "Badge" } ],
                   "children": [ { "name": "Count", "components": [ { "type": "Text" } ] } ] } ] })");
    badge = s.Get<Badge>("Badge");
    count = s.Get<engine::Text>("Count");
  }
  // Reads the badge's own active flag, which is what showing and hiding change; the state of its
  // parents plays no part.
  bool shown() const { return badge->gameObject().activeSelf(); }
};

// Hiding is decided by the number and not by the spelling: \"00\", \"-0\" and \" 0 \" all read as
// the whole number 0. Anything else is put into the format unchanged, so \"007\" keeps its zeros.
// The eleven-digit row is larger than a 32-bit integer can hold and must still appear in full.
TEST_F(Badges, Values) {
  struct Row {
    const char* value;
    bool hideOnEmpty;
    const char* format;
    bool shown;
    const char* text;  // when shown
  };
  const Row rows[] = {
      {"0", true, "{0}", false, ""},
      {"", true, "{0}", false, ""},
      {"00", true, "{0}", false, ""},
      {"-0", true, "{0}", false, ""},
      {" 0 ", true, "{0}", false, ""},
      {"3", true, "{0}", true, "3"},
      {"007", true, "{0}", true, "007"},        // not 0: shown as it was given
      {"0.0", true, "{0}", true, "0.0"},        // not a whole number, so not "zero"
      {"99999999999", true, "{0}", true, "99999999999"},
      {"new", true, "{0}", true, "new"},
      {"0", false, "{0}", true, "0"},
      {"12", true, "{0}+", true, "12+"},
  };
  for (const Row& r : rows) {
    // An earlier row may have hidden the badge or written its text. Starting from a visible badge
    // with a known text means that each result comes from this row's SetValue.
    badge->Show();
    count->SetText("before");
    badge->hideOnEmpty = r.hideOnEmpty;
    badge->format = r.format;
    badge->SetValue(std::string(r.value));
    EXPECT_EQ(shown(), r.shown) << "\"" << r.value << "\"";
    if (r.shown) {
      EXPECT_EQ(count->text, r.text) << "\"" << r.value << "\"";
    }
  }
}

// Numbers follow the same rules as text: 0 hides the badge, and the next other number shows it
// again without a call to Show. A float appears in its short form, 2.5 and not 2.500000.
TEST_F(Badges, NumberForms) {
  badge->SetValue(0);
  EXPECT_FALSE(shown());
  badge->SetValue(2.5f);
  EXPECT_TRUE(shown());
  EXPECT_EQ(count->text, "2.5");
  badge->SetValue(4);
  EXPECT_EQ(count->text, "4");
  // Hides the badge directly, although its value of 4 would keep it visible.
  badge->SetState(false);
  EXPECT_FALSE(shown());
}

// The badge is inactive from the start and no frame is stepped, so SetValue alone must find the
// text, write it and switch the object on.
TEST(BadgeHidden, ABadgeThatStartsHiddenStillShowsItsValue) {
  test::ScreenTestWorld s;
  s.Build(R"({ "objects": [ { "name": "Badge", "active": false, "components": [ { "type": "Badge" } ],
                 "children": [ { "name": "Count", "components": [ { "type": "Text" } ] } ] } ] })");
  engine::GameObject* g = s.Find("Badge");
  g->GetComponent<Badge>()->SetValue(std::string("3"));
  EXPECT_TRUE(g->activeSelf());
  EXPECT_EQ(g->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->text, "3");
}

}  // namespace
