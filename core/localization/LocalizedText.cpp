// One entry of the text table.
#include "core/localization/LocalizedText.h"

#include <algorithm>

#include "core/util/Utils.h"

namespace quibbo {

// Keeps one key's texts as an editable list and builds from it the map used for lookup.
bool LocalizedText::ContainsLanguage(LocalizationLanguage language) const {
  return std::any_of(values.begin(), values.end(), [language](const TextLaguagePair& p) { return p.language == language; });
}

void LocalizedText::CheckLanguage(LocalizationLanguage language) {
  if (!ContainsLanguage(language)) values = Utils::AddElement(values, TextLaguagePair{language, ""});
}

void LocalizedText::BuildFastAccess() {
  valuesFastAccess.clear();
  // The map holds copies, so a later change to `values`, CheckLanguage's included, shows only
  // after another build.
  for (const TextLaguagePair& p : values) valuesFastAccess.emplace(p.language, p.text);
}

}  // namespace quibbo
