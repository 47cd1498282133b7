// AboutUsScreen: the about screen — two contact addresses on buttons (teachers, feedback) that
// open the mail composer, a share button and the maker's and the app's web pages.
//
// The addresses come from the stored settings "teachers_mail" and "feedback_mail" when those
// hold a plain address (a remote settings service may write them; nothing in the game does),
// else the built-in ones; a stored value that is not a plain address is reported once and never
// shown or mailed.
#pragma once

#include <string>

#include "core/ui/screens/MenuScreen.h"

namespace quibbo {

class ButtonExtended;

class AboutUsScreen : public MenuScreen {
 public:
  static constexpr const char* TEACHERS_MAIL_KEY = "teachers_mail";
  static constexpr const char* FEEDBACK_MAIL_KEY = "feedback_mail";
  static const char* const TEACHERS_MAIL_DEFAULT;
  static const char* const FEEDBACK_MAIL_DEFAULT;

  engine::BoundEvent open;  // when the screen opens from closed
  engine::Ref<ButtonExtended> teachersButton;
  engine::Ref<ButtonExtended> feedbackButton;
  std::string teachersEmail;
  std::string feedbackEmail;

  void Awake() override;
  void OnDestroy() override;
  void Open() override;

  void OnRemoteSettingsPulled();
  void SendEmailCurrentTeachersMail();
  void SendEmailToFeedback();
  void Share();
  void OpenCorpPage();
  void OpenAppPage();

 private:
  std::string StoredAddress(const char* key, const char* fallback);
  int pulledHandle_ = 0;
};

void RegisterAboutUsScreen(engine::TypeRegistry& registry);

}  // namespace quibbo
