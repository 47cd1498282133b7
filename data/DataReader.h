// DataReader: what every data-asset reader is built from. It reads JSON values into the plain
// structs of the game's data, leaving a member at its default when its field is absent, and
// records each fault as "<file>: <place>: <what>" with a JSON-pointer-like place
// ("data/shapes.json: /shapesData/3/splines/0/pointsStep: must be > 0").
//
//   void ReadFields(ObjectFields& f, ShapePoint& p) {   // one overload per record type
//     f.Field("position", p.position).Field("cpStyle", p.cpStyle);
//   }
//   DataReader r(assets, "data/shapes.json");
//   Read(r, json, shapes);                              // records, lists, values, assets
//
// Field names are the types' own; a key that no Field call asked for is a fault (a typo, almost
// always). Numbers, strings, booleans, points and assets go through the engine's field codecs,
// so their messages are the scene loader's.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/registry/FieldCodec.h"
#include "engine/registry/Json.h"
#include "engine/registry/LoadContext.h"

namespace quibbo {

using engine::Json;

class DataReader {
 public:
  // `file` is the content-relative path shown in messages.
  DataReader(engine::AssetDatabase& assets, std::string file);

  engine::AssetDatabase& assets() { return ctx_.assets; }
  const std::string& file() const { return ctx_.file; }
  const std::vector<std::string>& errors() const { return ctx_.errors; }
  bool failed() const { return !ctx_.errors.empty(); }
  // Records a fault at the current place.
  void Error(const std::string& what) { ctx_.Error(what); }
  // The place of `part` below the current one, as messages show it.
  std::string PlaceOf(const std::string& part) const { return ctx_.place + "/" + part; }

  // Appends "/part" to the place for its lifetime.
  class At {
   public:
    At(DataReader& r, const std::string& part) : r_(r), saved_(r.ctx_.place) { r.ctx_.place += "/" + part; }
    At(DataReader& r, std::size_t index) : At(r, std::to_string(index)) {}
    ~At() { r_.ctx_.place = saved_; }
    At(const At&) = delete;
    At& operator=(const At&) = delete;

   private:
    DataReader& r_;
    std::string saved_;
  };

  // The engine codecs report through this context; its place is kept in pointer form.
  engine::LoadContext& context() { return ctx_; }

  // Reads a whole file (comments allowed) into `out` with Read; false when anything was wrong.
  // The first fault comes back in `error` without the file's name (the asset database adds it),
  // the others are logged, each with the file's name.
  template <class T>
  static bool ReadFile(engine::AssetDatabase& assets, const std::filesystem::path& full, const std::string& path,
                       T& out, std::string& error);

 private:
  static engine::LoadContext MakeContext(engine::AssetDatabase& assets, std::string file);
  static void Report(const std::vector<std::string>& errors, const std::string& file, std::string& error);
  static bool Parse(const std::filesystem::path& full, Json& doc, std::string& error);
  engine::LoadContext ctx_;
};

// The fields of one JSON object, read member by member into a record.
class ObjectFields {
 public:
  ObjectFields(DataReader& r, const Json& j);
  ObjectFields(const ObjectFields&) = delete;
  ObjectFields& operator=(const ObjectFields&) = delete;

  // True when the value is an object (otherwise the fault is already recorded).
  bool ok() const { return json_.is_object(); }
  DataReader& reader() { return r_; }

  // Reads `name` into `out` when present; absent leaves `out` at its default.
  template <class F>
  ObjectFields& Field(const char* name, F& out);
  // The same, and a fault when the field is absent (or, for a string, empty).
  template <class F>
  ObjectFields& Required(const char* name, F& out);
  bool Has(const char* name) const { return ok() && json_.contains(name); }
  // The field's JSON as written, or null when it is absent.
  const Json* Raw(const char* name) const {
    if (!ok()) return nullptr;
    auto it = json_.find(name);
    return it == json_.end() ? nullptr : &*it;
  }
  // Records a fault at this object's field `name`.
  void ErrorAt(const std::string& name, const std::string& what);
  // Faults for every key that no Field call asked for.
  void Finish();

 private:
  DataReader& r_;
  const Json& json_;
  std::vector<std::string> known_;
};

// Reads `j` into `out`: records through their ReadFields overload, lists element by element,
// enumerations by value name (or value), everything else through the engine's codecs.
template <class T>
void Read(DataReader& r, const Json& j, T& out);

// A fault for every element of `list` (the field `listField` of the current object) whose
// `keyOf` repeats an earlier element's; `field` names that key in the message. Empty keys are
// skipped: their absence is a fault of its own.
template <class T, class KeyOf>
void ReportRepeats(DataReader& r, const char* listField, const std::vector<T>& list, const char* field, KeyOf keyOf) {
  const std::string listPlace = r.PlaceOf(listField);
  std::unordered_map<std::string, std::size_t> first;
  DataReader::At at(r, listField);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string key = keyOf(list[i]);
    if (key.empty()) continue;
    auto [it, added] = first.emplace(key, i);
    if (added) continue;
    DataReader::At element(r, i);
    DataReader::At name(r, field);
    r.Error("\"" + key + "\" is already the " + field + " of " + listPlace + "/" + std::to_string(it->second));
  }
}

// Registers the loader of data asset T: the whole file read with Read into a new T; null (and
// every fault reported) when anything is wrong, so the game goes on without the asset.
template <class T>
void RegisterDataLoader(engine::AssetDatabase& db, std::vector<std::string> patterns) {
  db.RegisterLoader<T>(std::move(patterns),
                       [](engine::AssetDatabase& d, const std::filesystem::path& full, const std::string& path,
                          std::string& error) -> std::shared_ptr<T> {
                         auto asset = std::make_shared<T>();
                         if (!DataReader::ReadFile(d, full, path, *asset, error)) return nullptr;
                         return asset;
                       });
}

// ---- enumerations ---------------------------------------------------------------------------

// True and `out` set when `j` names a value of E (case-insensitive) or is one of its values.
bool ParseEnumValue(const std::vector<std::pair<std::string, int>>& values, const Json& j, int& out);
std::string EnumValueList(const std::vector<std::pair<std::string, int>>& values);

template <class E>
const std::vector<std::pair<std::string, int>>& EnumValues() {
  static const std::vector<std::pair<std::string, int>> values = [] {
    std::vector<std::pair<std::string, int>> v;
    for (const auto& [n, e] : engine::EnumNames<E>::values) v.emplace_back(n, static_cast<int>(e));
    return v;
  }();
  return values;
}

// ---- templates ------------------------------------------------------------------------------

template <class T> struct IsList : std::false_type {};
template <class T, class A> struct IsList<std::vector<T, A>> : std::true_type {};

template <class T>
void Read(DataReader& r, const Json& j, T& out) {
  if constexpr (IsList<T>::value) {
    if (!j.is_array()) {
      r.Error("expected an array");
      return;
    }
    out.clear();
    out.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      DataReader::At at(r, i);
      Read(r, j[i], out[i]);
    }
  } else if constexpr (std::is_enum_v<T>) {
    const auto& values = EnumValues<T>();
    int v = 0;
    if (ParseEnumValue(values, j, v)) out = static_cast<T>(v);
    else r.Error((j.is_string() ? "\"" + j.get<std::string>() + "\"" : j.dump()) + " is not one of " + EnumValueList(values));
  } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string> && !engine::IsShared<T>::value &&
                       !std::is_same_v<T, engine::Vec2> && !std::is_same_v<T, engine::Vec3> &&
                       !std::is_same_v<T, engine::Color>) {
    ObjectFields f(r, j);
    if (!f.ok()) return;
    ReadFields(f, out);
    f.Finish();
  } else {
    engine::ReadValue(out, j, r.context());
  }
}

template <class F>
ObjectFields& ObjectFields::Field(const char* name, F& out) {
  known_.emplace_back(name);
  if (!ok()) return *this;
  auto it = json_.find(name);
  if (it == json_.end()) return *this;
  DataReader::At at(r_, name);
  Read(r_, *it, out);
  return *this;
}

template <class F>
ObjectFields& ObjectFields::Required(const char* name, F& out) {
  if (ok() && !json_.contains(name)) {
    ErrorAt(name, "missing");
    known_.emplace_back(name);
    return *this;
  }
  Field(name, out);
  if constexpr (std::is_same_v<F, std::string>)
    if (ok() && json_[name].is_string() && out.empty()) ErrorAt(name, "must not be empty");
  return *this;
}

template <class T>
bool DataReader::ReadFile(engine::AssetDatabase& assets, const std::filesystem::path& full, const std::string& path,
                          T& out, std::string& error) {
  Json doc;
  if (!Parse(full, doc, error)) return false;
  DataReader r(assets, path);
  try {
    Read(r, doc, out);
  } catch (const Json::exception& e) {
    r.Error(engine::JsonFault(e));
  }
  Report(r.errors(), path, error);
  return !r.failed();
}

}  // namespace quibbo
