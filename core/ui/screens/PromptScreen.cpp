// PromptScreen: the prompt's texts, buttons and answers.
#include "core/ui/screens/PromptScreen.h"

#include "core/ui/controls/ButtonExtended.h"
#include "core/ui/screens/MenuController.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace quibbo {

// Fills a prompt, hands it to the controller to open, and routes the answers to the stored
// callbacks. The overloads chain: this one adds the default labels, the labelled one stores
// callbacks and texts, and the bare Prompt() opens the screen, which by then has its contents.
void PromptScreen::Prompt(const std::string& title, const std::string& text, Callback accept, Callback decline) {
  Prompt(title, text, "Yes", "No", std::move(accept), std::move(decline));
}

void PromptScreen::Prompt(const std::string& title, const std::string& text, const std::string& yes,
                          const std::string& no, Callback accept, Callback decline) {
  // Both callbacks are replaced on each call, empty ones included, so no answer meant for an
  // earlier prompt survives into this one.
  onAccept = std::move(accept);
  onDecline = std::move(decline);
  UpdateButton(acceptButton.Get(), yes);
  UpdateButton(declineButton.Get(), no);
  if (engine::Text* t = promptTitle.Get()) t->SetText(title);
  if (engine::Text* t = promptText.Get()) t->SetText(text);
  Prompt();
}

void PromptScreen::UpdateButton(ButtonExtended* button, const std::string& label) {
  if (!button) return;
  if (label.empty()) {
    button->SetActive(false);
    return;
  }
  // An earlier prompt may have hidden this button with an empty label, so it is turned on again
  // before the new label is set.
  button->SetActive(true);
  button->SetLabel(label, "name");
}

void PromptScreen::Prompt() {
  transform().SetAsLastSibling();
  if (MenuController* c = menuController.Get()) c->OpenScreen(this);
}

// The callbacks run from a copy: one that prompts again replaces onAccept / onDecline while it
// is still running.
void PromptScreen::Accept() {
  if (Callback cb = onAccept) cb();
}

void PromptScreen::Decline() {
  if (Callback cb = onDecline) {
    // With a callback set, the prompt is not closed here: the callback has to do that itself.
    cb();
    return;
  }
  if (MenuController* c = menuController.Get()) c->CloseCurrentScreen();
}

void PromptScreen::OnBack() {
  // The base call comes first, so the onBack handlers and the back sound run before the decline
  // callback. With defaultCalls off, those handlers alone decide what back does.
  MenuScreen::OnBack();
  if (defaultCalls) Decline();
}

void RegisterPromptScreen(engine::TypeRegistry& r) {
  r.Component<PromptScreen, MenuScreen>("PromptScreen")
      .Field("promptTitle", &PromptScreen::promptTitle)
      .Field("promptText", &PromptScreen::promptText)
      .Field("acceptButton", &PromptScreen::acceptButton)
      .Field("declineButton", &PromptScreen::declineButton)
      .Method("Prompt", static_cast<void (PromptScreen::*)()>(&PromptScreen::Prompt))
      .Method("Accept", &PromptScreen::Accept)
      .Method("Decline", &PromptScreen::Decline);
}

}  // namespace quibbo
