// The about screen's addresses: the stored ones when they are plain addresses, the built-in
// ones otherwise (reported once); what its buttons hand to the platform.
#include <gtest/gtest.h>

#include "app/menu/AboutUsScreen.h"
#include "app/shell/GameManager.h"
#include "app/shell/ProductInfo.h"
#include "core/ui/controls/ButtonExtended.h"
#include "app/GameSetup.h"
#include "core/vfx/GameWorld.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/ui/Text.h"

namespace {

using quibbo::AboutUsScreen;

// Each test gets a fresh platform and world, but no screen: a test stores its settings first and
// then calls Make, so the labels can be checked as the screen first fills them.
class AboutUsScreenTest : public ::testing::Test {
 protected:
  // Builds the screen from scene JSON under a Canvas. The "#teachers" and "#t" style references
  // name objects by their "id", while Find goes by "name", so both must stay in step with the
  // tests.
  AboutUsScreen* Make() {
    auto roots = g.Live(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"id": "about", "name": "About", "components": [{"type": "RectTransform"},
          {"type": "AboutUsScreen", "teachersButton": "#teachers", "feedbackButton": "#feedback"}],
         "children": [
          {"id": "teachers", "name": "Teachers", "components": [{"type": "RectTransform"}, {"type": "Image"},
            {"type": "ButtonExtended", "labels": [{"label": "#t"}]}],
           "children": [{"id": "t", "name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
          {"id": "feedback", "name": "Feedback", "components": [{"type": "RectTransform"}, {"type": "Image"},
            {"type": "ButtonExtended", "labels": [{"label": "#f"}]}],
           "children": [{"id": "f", "name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]}]})");
    return roots[0]->transform().Find("About")->gameObject().GetComponent<AboutUsScreen>();
  }
  // The path is relative to the screen, as in "Teachers/Label". Nothing is checked for null, so a
  // renamed object crashes the test instead of failing it.
  std::string Label(AboutUsScreen* s, const char* button) {
    return s->transform().Find(std::string(button) + "/Label")->gameObject().GetComponent<engine::Text>()->text;
  }

  // Declared before the world, so it is built first and destroyed last. The addresses the screen
  // opens are collected in its `urls`.
  engine::RecordingPlatform platform;
  test::GameWorld g{1234, QUIBBO_CONTENT_DIR, quibbo::SetUpWorld};
};

TEST_F(AboutUsScreenTest, StoredPlainAddressesAreShownAndMailedOthersGiveWayToTheBuiltInOnes) {
  g.w->settings().SetString("teachers_mail", "class3@school.example");
  // In a mailto link "?bcc=" would add a hidden recipient, so this is more than a plain address
  // and the built-in one must be shown.
  g.w->settings().SetString("feedback_mail", "me@x.example?bcc=spy@x.example");
  // Capturing starts before Make because the refused address is reported while the screen is being
  // set up.
  test::LogCapture log;
  AboutUsScreen* about = Make();
  EXPECT_EQ(Label(about, "Teachers"), "class3@school.example");
  EXPECT_EQ(Label(about, "Feedback"), AboutUsScreen::FEEDBACK_MAIL_DEFAULT);
  EXPECT_EQ(log.lines().size(), 1u);
  // The refused address is still stored, so this second reading meets it again and must add no
  // line.
  about->OnRemoteSettingsPulled();
  EXPECT_EQ(log.lines().size(), 1u) << "reported once";

  about->SendEmailCurrentTeachersMail();
  about->SendEmailToFeedback();
  ASSERT_EQ(platform.urls.size(), 2u);
  EXPECT_EQ(platform.urls[0], "mailto:class3@school.example?subject=Education&body=");
  EXPECT_EQ(platform.urls[1], std::string("mailto:") + AboutUsScreen::FEEDBACK_MAIL_DEFAULT + "?subject=&body=");

  // A remote settings service writes new addresses and says so.
  g.w->settings().SetString("teachers_mail", "class4@school.example");
  // Raised through the shared event, not by calling the screen, which shows that the screen
  // subscribed itself.
  quibbo::GameManager::onRemoteSettingsPulled.Invoke();
  EXPECT_EQ(Label(about, "Teachers"), "class4@school.example");
  // `about` dangles from here on.
  g.w->DestroyImmediate(&about->gameObject());
  EXPECT_TRUE(quibbo::GameManager::onRemoteSettingsPulled.empty()) << "a screen that is gone leaves the chain";
}

TEST_F(AboutUsScreenTest, TheWebButtonsOpenTheTwoPagesAndOpeningTwiceTellsOnce) {
  AboutUsScreen* about = Make();
  EXPECT_EQ(Label(about, "Teachers"), AboutUsScreen::TEACHERS_MAIL_DEFAULT);
  about->OpenCorpPage();
  about->OpenAppPage();
  // Comparing the whole list checks the order too, and that nothing else was opened.
  EXPECT_EQ(platform.urls, (std::vector<std::string>{quibbo::product::kMakerPage, quibbo::product::kAppPage}));

  int opened = 0;
  about->open.AddListener([&] { ++opened; });
  about->Open();
  about->Open();
  EXPECT_EQ(opened, 1);
}

}  // namespace
