// The text table's indexes and lookup.
#include "core/localization/LocalizationDataHolder.h"

namespace quibbo {

// Indexes the text table by key and then by language, so GetValue is two lookups with no scan of
// `data`.
void LocalizationDataHolder::Initialize() {
  dataFastAccess.clear();
  for (LocalizedText& text : data) {
    text.BuildFastAccess();
    // The first entry wins: a later one with the same key is not reachable through GetValue.
    dataFastAccess.emplace(text.key, &text);
  }
}

std::optional<std::string> LocalizationDataHolder::GetValue(const std::string& key, LocalizationLanguage language) const {
  auto it = dataFastAccess.find(key);
  if (it == dataFastAccess.end()) return std::nullopt;
  auto v = it->second->valuesFastAccess.find(language);
  if (v == it->second->valuesFastAccess.end()) return std::nullopt;
  return v->second;
}

}  // namespace quibbo
