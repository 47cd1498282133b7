// PromptScreen: a screen with a title, a text and accept and decline buttons, opened over the
// others by Prompt(...). The buttons call Accept and Decline through bindings in scene data.
//
// A button label that is empty hides its button; the labels default to "Yes" and "No". Accept
// only calls back (the callback decides what follows); Decline calls back, or closes the prompt
// when there is no callback. Back plays the back sound and, with defaultCalls, declines.
#pragma once

#include <functional>
#include <string>

#include "core/ui/screens/MenuScreen.h"

namespace engine { class Text; }

namespace quibbo {

class ButtonExtended;

class PromptScreen : public MenuScreen {
 public:
  engine::Ref<engine::Text> promptTitle;
  engine::Ref<engine::Text> promptText;
  engine::Ref<ButtonExtended> acceptButton;
  engine::Ref<ButtonExtended> declineButton;
  Callback onAccept;
  Callback onDecline;

  void OnBack() override;

  virtual void Prompt(const std::string& title, const std::string& text, Callback accept, Callback decline);
  virtual void Prompt(const std::string& title, const std::string& text, const std::string& yes,
                      const std::string& no, Callback accept, Callback decline);
  virtual void Prompt();
  virtual void Accept();
  virtual void Decline();

 private:
  static void UpdateButton(ButtonExtended* button, const std::string& label);
};

void RegisterPromptScreen(engine::TypeRegistry& registry);

}  // namespace quibbo
