// LocalizationDataHolder: the text table, a data asset ("data/localization.json", format in
// data/localization.md), indexed by key once Initialize has run.
//
// The index points into `data`: whoever changes `data` calls Initialize again. The holder moves
// but does not copy, so the index never points into another holder's list.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/localization/LocalizedText.h"

namespace quibbo {

class LocalizationDataHolder {
 public:
  LocalizationDataHolder() = default;
  LocalizationDataHolder(LocalizationDataHolder&&) = default;
  LocalizationDataHolder& operator=(LocalizationDataHolder&&) = default;
  LocalizationDataHolder(const LocalizationDataHolder&) = delete;
  LocalizationDataHolder& operator=(const LocalizationDataHolder&) = delete;

  std::vector<LocalizedText> data;
  std::unordered_map<std::string, LocalizedText*> dataFastAccess;

  // Builds both indexes: every text's languages, then the keys.
  void Initialize();
  // The text of `key` in `language`; none for an unknown key or a language the key lacks.
  std::optional<std::string> GetValue(const std::string& key, LocalizationLanguage language) const;
};

}  // namespace quibbo
