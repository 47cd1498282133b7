// The shared half of the data-asset readers: places, object fields, enumerations, whole files.
#include "data/DataReader.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/frame/World.h"
#include "engine/registry/TypeInfo.h"

namespace quibbo {

// Holds the parts of the reader that need no template. ReadFile first calls Parse, then builds a
// DataReader whose context gathers faults while Read walks the document, and last lets Report turn
// them into one returned message and log lines. Faults do not stop the walk, so one load can list
// several.
engine::LoadContext DataReader::MakeContext(engine::AssetDatabase& assets, std::string file) {
  engine::World& w = assets.world();
  engine::LoadContext ctx(w, w.types(), assets, std::move(file));
  ctx.showsAssets = false;
  return ctx;
}

DataReader::DataReader(engine::AssetDatabase& assets, std::string file) : ctx_(MakeContext(assets, std::move(file))) {}

// On failure ReadFile returns at once, before a reader exists, so this message does not pass
// through Report.
bool DataReader::Parse(const std::filesystem::path& full, Json& doc, std::string& error) {
  std::string why;
  doc = engine::ReadJsonFile(full, why);
  if (doc.is_discarded()) {
    error = why;
    return false;
  }
  return true;
}

void DataReader::Report(const std::vector<std::string>& errors, const std::string& file, std::string& error) {
  if (errors.empty()) return;
  // Every fault names the file already; the asset database prefixes the first one again.
  const std::string prefix = file + ": ";
  const std::string& first = errors.front();
  // With the prefix "data/shapes.json: ", the fault "data/shapes.json: /shapesData/3: missing" is
  // returned as "/shapesData/3: missing".
  error = first.compare(0, prefix.size(), prefix) == 0 ? first.substr(prefix.size()) : first;
  if (errors.size() > 1) error += " (and " + std::to_string(errors.size() - 1) + " more faults, logged)";
  // Starts at 1 because the first fault goes back to the caller in error.
  for (std::size_t i = 1; i < errors.size(); ++i) engine::LogError(errors[i]);
}

// Keeps a reference to the JSON, which must outlive this object.
ObjectFields::ObjectFields(DataReader& r, const Json& j) : r_(r), json_(j) {
  if (!j.is_object()) r.Error("expected an object");
}

void ObjectFields::ErrorAt(const std::string& name, const std::string& what) {
  DataReader::At at(r_, name);
  r_.Error(what);
}

// Must run after the record's ReadFields, since known_ grows with each Field or Required call.
void ObjectFields::Finish() {
  if (!ok()) return;
  for (auto it = json_.begin(); it != json_.end(); ++it)
    if (std::find(known_.begin(), known_.end(), it.key()) == known_.end()) ErrorAt(it.key(), "unknown field");
}

bool ParseEnumValue(const std::vector<std::pair<std::string, int>>& values, const Json& j, int& out) {
  // The engine's parse takes any integer; a data file may only use the values E has.
  const engine::EnumInfo info{"", values};
  const std::optional<int> v = info.Parse(j);
  // For an enum with values 0 to 5, the number 9 parses but matches no entry, so the result is
  // false and out stays as it was.
  if (!v || std::none_of(values.begin(), values.end(), [&](const auto& nv) { return nv.second == *v; })) return false;
  out = *v;
  return true;
}

std::string EnumValueList(const std::vector<std::pair<std::string, int>>& values) {
  std::string out;
  for (const auto& [name, v] : values) out += (out.empty() ? "" : ", ") + name;
  return out;
}

}  // namespace quibbo
