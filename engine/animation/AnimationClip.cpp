// Clip sampling, the clip file reader and its loader.
//
// Index: sampling · reading curves · reading events · the document · the loader
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"

namespace engine {

// ---- sampling -------------------------------------------------------------------------------

const AnimationKey& AnimationCurve::KeyAt(float time) const {
  // upper_bound finds the first key later than `time`, so the one before it is in force. Among
  // keys of equal time the last wins: with keys at 0, 1, 1 and 2, time 1 gives the third. Before
  // the first key the first one holds. The curve must have at least one key, which ReadKeys
  // ensures.
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimationKey& k) { return t < k.time; });
  return it == keys.begin() ? keys.front() : *(it - 1);
}

// Blends the key in force with the one after it. Before the first key and past the last, `a` and
// `b` are the same key, which is how the time is clamped. Like KeyAt, it needs at least one key.
void AnimationCurve::Sample(float time, float out[4]) const {
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimationKey& k) { return t < k.time; });
  const AnimationKey& a = next == keys.begin() ? keys.front() : *(next - 1);
  const AnimationKey& b = next == keys.end() ? a : *next;
  float u = 0;
  // With keys at 1 and 3, time 1.5 gives u = 0.25. For a single key on both sides u stays 0 and
  // nothing is divided.
  if (&a != &b && b.time > a.time) u = (time - a.time) / (b.time - a.time);
  switch (interpolation) {
    case CurveInterpolation::Step: u = 0; break;
    // Eases in and out, with no slope at either key: u = 0.25 becomes 0.15625, while 0, 0.5 and 1
    // stay as they are.
    case CurveInterpolation::Smooth: u = u * u * (3 - 2 * u); break;
    case CurveInterpolation::Linear: break;
  }
  // All four numbers are written whatever `components` says, so `out` must have room for four;
  // those a key did not set are 0.
  for (int i = 0; i < 4; ++i) out[i] = a.values[i] + (b.values[i] - a.values[i]) * u;
}

namespace {

// A fault at a place: "curves[2].keys[1]: the times of keys must not go down".
struct Reader {
  std::string& error;
  // The result is always false, so a reader can report a fault and leave in one statement.
  bool Fail(const std::string& place, const std::string& what) {
    error = place + ": " + what;
    return false;
  }
  // A misspelt key is a fault instead of being passed over, so a typing error cannot silently
  // leave a default in force.
  bool OnlyKeys(const Json& j, const std::string& place, std::initializer_list<const char*> allowed) {
    for (const auto& item : j.items()) {
      const std::string& key = item.key();
      if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
        return Fail(place, "unknown key \"" + key + "\"");
    }
    return true;
  }
};

// What a property accepts: numbers per key (1..4), or 0 for stepped values of any JSON kind.
struct PropertyShape {
  int minComponents = 0, maxComponents = 4;
  bool anyValue = false;  // a registered field: the registry checks the value when it is written
  bool boolOnly = false;
};

bool IsTransformVector(const std::string& field) {
  return field == "localPosition" || field == "localEulerAngles" || field == "localScale";
}

// Checks that the property exists and fills `shape`, by which ReadKeys then judges the values.
// GameObject.active is handled first because it is not looked up in the registry.
bool ReadProperty(Reader& r, const TypeRegistry& types, const std::string& property, const std::string& place,
                  PropertyShape& shape) {
  if (property == "GameObject.active") {
    shape.boolOnly = true;
    return true;
  }
  // Splits at the first dot, so "Transform.localPosition.x" gives the type "Transform" and the
  // rest "localPosition.x". A dot at either end would leave one half empty and is refused.
  const std::size_t dot = property.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == property.size())
    return r.Fail(place, "\"" + property + "\" is not \"Type.field\"");
  const std::string typeName = property.substr(0, dot), rest = property.substr(dot + 1);
  const TypeInfo* type = types.Find(typeName);
  if (!type || !type->isComponent) return r.Fail(place, "no component type \"" + typeName + "\"");
  if (typeName == "Transform") {
    const std::size_t axisDot = rest.find('.');
    // Without an axis `axisDot` is npos, and substr then takes the whole of `rest`.
    const std::string field = rest.substr(0, axisDot);
    if (!IsTransformVector(field))
      return r.Fail(place, "Transform animates localPosition, localEulerAngles and localScale, not \"" + field + "\"");
    if (axisDot == std::string::npos) {
      shape.minComponents = 2;
      shape.maxComponents = 3;
      return true;
    }
    const std::string axis = rest.substr(axisDot + 1);
    if (axis != "x" && axis != "y" && axis != "z") return r.Fail(place, "no axis \"" + axis + "\" (x, y or z)");
    shape.minComponents = shape.maxComponents = 1;
    return true;
  }
  if (!type->FindField(rest)) return r.Fail(place, typeName + " has no field \"" + rest + "\"");
  shape.anyValue = true;
  return true;
}

// ---- reading curves -------------------------------------------------------------------------

bool ReadKeys(Reader& r, const Json& keys, const std::string& place, const PropertyShape& shape, AnimationCurve& c) {
  // A curve without "keys" arrives here as a null value and gets this same message. Refusing an
  // empty list is what lets the sampling code and Parse use front() and back() unchecked.
  if (!keys.is_array() || keys.empty()) return r.Fail(place, "a curve needs \"keys\": [[time, value], ...]");
  int kind = -1;  // numbers per key, 0 stepped; the first key decides, the others follow
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::string at = place + "[" + std::to_string(i) + "]";
    const Json& k = keys[i];
    AnimationKey key;
    if (!k.is_array() || k.size() != 2 || !JsonFloat(k[0], key.time)) return r.Fail(at, "a key is [time, value]");
    // Kept for numeric keys too, not only for stepped ones.
    key.raw = k[1];
    if (key.time < 0) return r.Fail(at, "a key's time is seconds from 0");
    // Equal times are allowed and make a jump: after [1, 0] and [1, 5] the curve is at 5 from time
    // 1 on. Falling times would break the binary search in sampling.
    if (!c.keys.empty() && key.time < c.keys.back().time) return r.Fail(at, "the times of keys must not go down");
    const Json& v = k[1];
    int n = 0;
    if (v.is_number()) {
      n = 1;
      if (!JsonFloat(v, key.values[0])) return r.Fail(at, "the value is beyond float range");
    } else if (v.is_array() && !v.empty() && v.size() <= 4 &&
               std::all_of(v.begin(), v.end(), [](const Json& e) { return e.is_number(); })) {
      n = static_cast<int>(v.size());
      for (int e = 0; e < n; ++e)
        if (!JsonFloat(v[static_cast<std::size_t>(e)], key.values[e])) return r.Fail(at, "the value is beyond float range");
    } else if (v.is_boolean() || v.is_string() || v.is_null()) {
      n = 0;
    } else {
      return r.Fail(at, "a value is a number, an array of 2 to 4 numbers, a bool or a string");
    }
    if (shape.boolOnly && !v.is_boolean()) return r.Fail(at, "GameObject.active takes true or false");
    // Bools and strings have n = 0, below the minimum of 1 or 2 that Transform sets, so they fail
    // here without a test of their own.
    if (!shape.boolOnly && !shape.anyValue && (n < shape.minComponents || n > shape.maxComponents))
      return r.Fail(at, shape.minComponents == shape.maxComponents ? "expected a number"
                                                                    : "expected [x, y] or [x, y, z]");
    // Also refuses [x, y] beside [x, y, z], since `components` is one number for the whole curve.
    if (kind >= 0 && n != kind) return r.Fail(at, "every key of a curve holds the same kind of value");
    kind = n;
    c.keys.push_back(std::move(key));
  }
  c.components = kind;
  // Overrides an "interpolation" given in the file, since there is nothing between two strings or
  // bools. ReadCurve must therefore read that setting before it calls ReadKeys.
  if (c.components == 0) c.interpolation = CurveInterpolation::Step;
  return true;
}

// The order matters: the property comes before the keys because it decides which values they may
// hold.
bool ReadCurve(Reader& r, const TypeRegistry& types, const Json& j, const std::string& place, AnimationCurve& c) {
  if (!j.is_object()) return r.Fail(place, "expected an object");
  if (!r.OnlyKeys(j, place, {"path", "property", "interpolation", "keys"})) return false;
  if (const auto p = j.find("path"); p != j.end()) {
    if (!p->is_string()) return r.Fail(place + ".path", "expected a child path (a string)");
    c.path = p->get<std::string>();
  }
  const auto prop = j.find("property");
  if (prop == j.end() || !prop->is_string()) return r.Fail(place, "a curve needs \"property\": \"Type.field\"");
  c.property = prop->get<std::string>();
  PropertyShape shape;
  if (!ReadProperty(r, types, c.property, place + ".property", shape)) return false;
  if (const auto in = j.find("interpolation"); in != j.end()) {
    // A value that is not a string becomes empty text and ends in the error below.
    const std::string s = in->is_string() ? in->get<std::string>() : "";
    if (s == "linear") c.interpolation = CurveInterpolation::Linear;
    else if (s == "step") c.interpolation = CurveInterpolation::Step;
    else if (s == "smooth") c.interpolation = CurveInterpolation::Smooth;
    else return r.Fail(place + ".interpolation", "expected \"linear\", \"step\" or \"smooth\"");
  }
  const auto keys = j.find("keys");
  return ReadKeys(r, keys == j.end() ? Json() : *keys, place + ".keys", shape, c);
}

// ---- reading events -------------------------------------------------------------------------

bool ReadEventEntry(Reader& r, const TypeRegistry& types, const Json& j, const std::string& place, AnimationEvent& e) {
  if (!j.is_object()) return r.Fail(place, "expected an object");
  if (!r.OnlyKeys(j, place, {"time", "method", "arg", "path"})) return false;
  const auto time = j.find("time");
  if (time == j.end() || !JsonFloat(*time, e.time) || e.time < 0)
    return r.Fail(place, "an event needs \"time\" (seconds from 0)");
  const auto method = j.find("method");
  if (method == j.end() || !method->is_string()) return r.Fail(place, "an event needs \"method\": \"Type.Method\"");
  const std::string m = method->get<std::string>();
  // Splits at the last dot, so the method is the part after it and any earlier dot stays in the
  // type's name.
  const std::size_t dot = m.rfind('.');
  const TypeInfo* type = dot == std::string::npos ? nullptr : types.Find(m.substr(0, dot));
  if (!type || !type->isComponent) return r.Fail(place + ".method", "\"" + m + "\": no component type of that name");
  if (!type->FindMethod(m.substr(dot + 1))) return r.Fail(place + ".method", type->name + " has no bindable method \"" + m.substr(dot + 1) + "\"");
  std::string target = "#self";
  if (const auto p = j.find("path"); p != j.end()) {
    if (!p->is_string()) return r.Fail(place + ".path", "expected a child path (a string)");
    // The path "Arm/Hand" becomes "#self/Arm/Hand"; an empty one leaves the target at the animated
    // object itself.
    if (!p->get<std::string>().empty()) target += "/" + p->get<std::string>();
  }
  e.listener = Json{{"target", target}, {"method", m}};
  // The argument is passed on as written, without a check here; when absent, the listener has no
  // "arg" at all.
  if (const auto a = j.find("arg"); a != j.end()) e.listener["arg"] = *a;
  return true;
}

}  // namespace

// ---- the document ---------------------------------------------------------------------------

bool AnimationClip::Parse(const Json& doc, const TypeRegistry& types, AnimationClip& out, std::string& error) {
  // Reading stops at the first fault and leaves `out` partly filled, so the caller must drop it on
  // false. `out` should be a fresh clip: keys are appended, and `loop` keeps its value when the
  // file does not set it.
  Reader r{error};
  if (!doc.is_object()) return r.Fail("clip", "a clip file is an object { \"curves\": [...], \"events\": [...] }");
  if (!r.OnlyKeys(doc, "clip", {"length", "loop", "curves", "events"})) return false;
  float last = 0;
  if (const auto c = doc.find("curves"); c != doc.end()) {
    if (!c->is_array()) return r.Fail("curves", "expected an array");
    out.curves.resize(c->size());
    for (std::size_t i = 0; i < c->size(); ++i) {
      if (!ReadCurve(r, types, (*c)[i], "curves[" + std::to_string(i) + "]", out.curves[i])) return false;
      // The last key is the latest, as ReadKeys refuses falling times, and it exists, as ReadKeys
      // refuses empty lists.
      last = std::max(last, out.curves[i].keys.back().time);
    }
  }
  if (const auto e = doc.find("events"); e != doc.end()) {
    if (!e->is_array()) return r.Fail("events", "expected an array");
    out.events.resize(e->size());
    for (std::size_t i = 0; i < e->size(); ++i) {
      if (!ReadEventEntry(r, types, (*e)[i], "events[" + std::to_string(i) + "]", out.events[i])) return false;
      last = std::max(last, out.events[i].time);
    }
    // Stable, so events at the same time fire in the order in which the file lists them.
    std::stable_sort(out.events.begin(), out.events.end(), [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
  // Without "length" the clip ends at its latest key or event. A given length replaces that and
  // may be shorter: with keys at 0 and 2 and a length of 1.5, playback does not reach the key at
  // 2.
  out.length = last;
  if (const auto l = doc.find("length"); l != doc.end()) {
    if (!JsonFloat(*l, out.length) || out.length < 0) return r.Fail("length", "expected seconds (a number from 0)");
  }
  if (const auto l = doc.find("loop"); l != doc.end()) {
    if (!l->is_boolean()) return r.Fail("loop", "expected true or false");
    out.loop = l->get<bool>();
  }
  return true;
}

// ---- the loader -----------------------------------------------------------------------------

void RegisterAnimationClipLoader(AssetDatabase& db) {
  db.RegisterLoader<AnimationClip>(
      {"*.anim.json"},
      [](AssetDatabase& d, const std::filesystem::path& full, const std::string& path,
         std::string& error) -> std::shared_ptr<AnimationClip> {
        std::string why;
        const Json doc = ReadJsonFile(full, why);
        // A discarded document means that reading failed, with the reason in `why`.
        if (doc.is_discarded()) {
          error = why;
          return nullptr;
        }
        auto clip = std::make_shared<AnimationClip>();
        clip->path = path;
        const std::string file = std::filesystem::path(path).filename().string();
        // Cuts at the first dot, so "hero.walk.anim.json" is named "hero".
        clip->name = file.substr(0, file.find('.'));
        // The registry is consulted when a clip loads, not when the loader is registered.
        // Component types may thus be registered after this loader, but before the first clip that
        // names them.
        if (!AnimationClip::Parse(doc, d.world().types(), *clip, error)) return nullptr;
        return clip;
      });
}

}  // namespace engine
