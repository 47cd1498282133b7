// The app-wide text manager.
#include "core/localization/LocalizationManager.h"

#include <algorithm>

#include "core/util/AppWideInstance.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Holds the one live text manager and the chain of language-change callbacks, both static. Awake
// claims the slot and indexes the table, and GetText reads through that slot. The announcement
// chain works without a manager.
engine::Ref<LocalizationManager> LocalizationManager::instance;
LanguageChangedChain LocalizationManager::onLanguageChanged;

int LanguageChangedChain::Add(Callback callback) {
  // Handles count up from 1 and are not reused, even after Clear, so removing with an old handle
  // cannot hit a newer subscriber.
  callbacks_.emplace_back(next_, std::move(callback));
  return next_++;
}

void LanguageChangedChain::Remove(int handle) {
  callbacks_.erase(std::remove_if(callbacks_.begin(), callbacks_.end(), [handle](const auto& c) { return c.first == handle; }),
                   callbacks_.end());
}

void LanguageChangedChain::Invoke(LocalizationLanguage language) const {
  // A copy, so a callback may subscribe or unsubscribe without disturbing this walk.
  const auto snapshot = callbacks_;
  for (const auto& [handle, callback] : snapshot)
    if (callback) callback(language);
}

void LocalizationManager::InvokeOnLanguage(LocalizationLanguage language) { onLanguageChanged.Invoke(language); }

std::optional<std::string> LocalizationManager::GetText(const std::string& key, LocalizationLanguage language) {
  if (!instance || !instance->data) return std::nullopt;
  return instance->data->GetValue(key, language);
}

void LocalizationManager::Awake() {
  // A manager that does not get the slot stops here, its table left unindexed by this call.
  if (!TakeAppWideInstance(instance, *this)) return;
  if (data) data->Initialize();
}

void RegisterLocalizationTypes(engine::TypeRegistry& r) {
  r.Enum<LocalizationLanguage>("LocalizationLanguage");
  r.Component<LocalizationManager>("LocalizationManager").Field("data", &LocalizationManager::data);
}

}  // namespace quibbo
