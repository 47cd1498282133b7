// LocalizationManager: the app-wide text manager. It indexes the text table once, at creation,
// and carries the language-change announcement that the main menu's language control raises.
//
// onLanguageChanged is static and outlives scenes: a subscriber that goes away removes itself
// with the handle Add gave it. InvokeOnLanguage stores the language nowhere.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/localization/LocalizationDataHolder.h"
#include "engine/object/Component.h"

namespace engine { class TypeRegistry; }

namespace quibbo {

// A chain of callbacks taking the new language. Callbacks added or removed while it is being
// invoked take effect from the next invocation.
class LanguageChangedChain {
 public:
  using Callback = std::function<void(LocalizationLanguage)>;
  // Returns the handle that removes it again.
  int Add(Callback callback);
  void Remove(int handle);
  void Clear() { callbacks_.clear(); }
  bool empty() const { return callbacks_.empty(); }
  void Invoke(LocalizationLanguage language) const;

 private:
  std::vector<std::pair<int, Callback>> callbacks_;
  int next_ = 1;
};

class LocalizationManager : public engine::Behaviour {
 public:
  static engine::Ref<LocalizationManager> instance;
  static LanguageChangedChain onLanguageChanged;

  std::shared_ptr<LocalizationDataHolder> data;  // scene data

  // Calls every callback of onLanguageChanged with `language`.
  static void InvokeOnLanguage(LocalizationLanguage language);
  // For text labels: the text of `key` in `language` from the live manager's table; none
  // without a manager, a table or the text.
  static std::optional<std::string> GetText(const std::string& key, LocalizationLanguage language);

  void Awake() override;
};

void RegisterLocalizationTypes(engine::TypeRegistry& registry);

}  // namespace quibbo
