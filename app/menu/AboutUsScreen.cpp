// AboutUsScreen: addresses from the settings, mail, share and the two web pages.
#include "app/menu/AboutUsScreen.h"

#include <string_view>

#include "app/shell/GameManager.h"
#include "app/shell/ProductInfo.h"
#include "core/ui/controls/ButtonExtended.h"
#include "core/util/Utils.h"
#include "engine/base/Log.h"
#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Keeps two contact addresses in step with the stored settings and passes the screen's actions on
// to GameManager. Awake and each later settings pull run the same refresh, which gets an address
// from StoredAddress, keeps it in a member and labels the button with it; the mail methods then
// use that member. The pull event is static and not tied to one screen, so Awake subscribes and
// OnDestroy unsubscribes with the stored handle.
const char* const AboutUsScreen::TEACHERS_MAIL_DEFAULT = Utils::Constants::TEACHERS_MAIL_DEFAULT;
const char* const AboutUsScreen::FEEDBACK_MAIL_DEFAULT = Utils::Constants::FEEDBACK_MAIL_DEFAULT;

void AboutUsScreen::Awake() {
  MenuScreen::Awake();
  // Run once directly, so the addresses and labels are filled in without waiting for a pull.
  OnRemoteSettingsPulled();
  // The handler holds a Ref and looks the screen up at each call, so it does nothing once the Ref
  // no longer resolves.
  pulledHandle_ = GameManager::onRemoteSettingsPulled.Add([self = engine::Ref<AboutUsScreen>(this)] {
    if (AboutUsScreen* screen = self.Get()) screen->OnRemoteSettingsPulled();
  });
}

void AboutUsScreen::OnDestroy() { GameManager::onRemoteSettingsPulled.Remove(pulledHandle_); }

void AboutUsScreen::Open() {
  // Tested before the base class opens the screen, while isOpened still tells the earlier state;
  // opening an already open screen does not invoke the event again.
  if (!isOpened) open.Invoke();
  MenuScreen::Open();
}

std::string AboutUsScreen::StoredAddress(const char* key, const char* fallback) {
  const engine::Settings& settings = world().settings();
  if (!settings.HasKey(key)) return fallback;
  std::string stored = settings.GetString(key, fallback);
  if (GameManager::IsPlainMailAddress(stored)) return stored;
  static bool reported[2] = {false, false};  // per key, once a run
  // The key is compared by its text, not its pointer. Slot 0 is for the teachers' key and slot 1
  // for any other, so a third key would need a slot of its own. The slots are shared by all
  // instances.
  bool& once = reported[std::string_view(key) == TEACHERS_MAIL_KEY ? 0 : 1];
  if (!once) engine::LogWarning(std::string("settings: \"") + key + "\" is not a plain e-mail address; the built-in one is used");
  once = true;
  return fallback;
}

void AboutUsScreen::OnRemoteSettingsPulled() {
  teachersEmail = StoredAddress(TEACHERS_MAIL_KEY, TEACHERS_MAIL_DEFAULT);
  if (ButtonExtended* b = teachersButton.Get()) b->SetLabel(teachersEmail);
  feedbackEmail = StoredAddress(FEEDBACK_MAIL_KEY, FEEDBACK_MAIL_DEFAULT);
  if (ButtonExtended* b = feedbackButton.Get()) b->SetLabel(feedbackEmail);
}

void AboutUsScreen::SendEmailCurrentTeachersMail() { GameManager::SendEmail(teachersEmail, "Education"); }
void AboutUsScreen::SendEmailToFeedback() { GameManager::SendEmail(feedbackEmail, ""); }

void AboutUsScreen::Share() {
  // Without a current GameManager instance, the button does nothing.
  if (GameManager* manager = GameManager::Instance.Get()) manager->Share();
}

void AboutUsScreen::OpenCorpPage() { GameManager::OpenURL(product::kMakerPage); }
void AboutUsScreen::OpenAppPage() { GameManager::OpenURL(product::kAppPage); }

void RegisterAboutUsScreen(engine::TypeRegistry& r) {
  r.Component<AboutUsScreen, MenuScreen>("AboutUsScreen")
      .Field("open", &AboutUsScreen::open)
      .Field("teachersButton", &AboutUsScreen::teachersButton)
      .Field("feedbackButton", &AboutUsScreen::feedbackButton)
      .Method("OnRemoteSettingsPulled", &AboutUsScreen::OnRemoteSettingsPulled)
      .Method("SendEmailCurrentTeachersMail", &AboutUsScreen::SendEmailCurrentTeachersMail)
      .Method("SendEmailToFeedback", &AboutUsScreen::SendEmailToFeedback)
      .Method("Share", &AboutUsScreen::Share)
      .Method("OpenCorpPage", &AboutUsScreen::OpenCorpPage)
      .Method("OpenAppPage", &AboutUsScreen::OpenAppPage);
}

}  // namespace quibbo
