// LocalizedText: one key of the text table with its text in each language.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/localization/LocalizationLanguage.h"

namespace quibbo {

struct TextLaguagePair {
  LocalizationLanguage language = LocalizationLanguage::ENGLISH;
  std::string text;
};

struct LocalizedText {
  std::string key;
  std::vector<TextLaguagePair> values;
  bool foldout = false;  // authoring state only: shown expanded while the table is edited

  // Built by LocalizationDataHolder::Initialize from `values`, first pair per language.
  std::map<LocalizationLanguage, std::string> valuesFastAccess;

  bool ContainsLanguage(LocalizationLanguage language) const;
  // Authoring aid: appends an empty pair for `language` when there is none.
  void CheckLanguage(LocalizationLanguage language);
  void BuildFastAccess();
};

}  // namespace quibbo
