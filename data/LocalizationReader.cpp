// The text table.
#include "data/LocalizationReader.h"

namespace quibbo {

namespace {
// Reads the text table and checks it for repeats at two levels: languages inside one entry, keys
// across the whole table. ReportRepeats compares strings and skips empty ones, so a language is
// turned into its name here, or into its number when it has none.
std::string LanguageName(LocalizationLanguage language) {
  for (const auto& [name, value] : engine::EnumNames<LocalizationLanguage>::values)
    if (value == language) return name;
  return std::to_string(static_cast<int>(language));
}
}  // namespace

void ReadFields(ObjectFields& f, TextLaguagePair& pair) {
  f.Required("language", pair.language).Field("text", pair.text);
}

void ReadFields(ObjectFields& f, LocalizedText& text) {
  f.Required("key", text.key).Field("values", text.values).Field("foldout", text.foldout);
  // The lookup keeps one text per language; a second one would never be shown.
  ReportRepeats(f.reader(), "values", text.values, "language",
                [](const TextLaguagePair& p) { return LanguageName(p.language); });
}

void ReadFields(ObjectFields& f, LocalizationDataHolder& table) {
  f.Field("data", table.data);
  // If entries 0 and 4 share a key, the fault is placed at /data/4/key and names /data/0. Each
  // file is checked by itself.
  ReportRepeats(f.reader(), "data", table.data, "key", [](const LocalizedText& t) { return t.key; });
}

void RegisterLocalizationLoader(engine::AssetDatabase& db) {
  RegisterDataLoader<LocalizationDataHolder>(db, {"data/localization*.json"});
}

}  // namespace quibbo
