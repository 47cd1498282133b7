// AnimationClip: keyframed properties of an object and its children over time, and events that
// call bound methods at given times. Loaded by path ("*.anim.json", format in FORMAT.md).
//
// A curve names its target by a child path (relative to the animated object, "" for itself) and
// a property: "Type.field" of any registered component field (numbers, vectors, colours, bools,
// enumerations, strings and asset paths such as sprites), "Transform.localPosition.x"-style axes
// of the transform's vectors, or "GameObject.active". The registry writes the values, so a new
// component type becomes animatable by registering its fields.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/registry/Json.h"

namespace engine {

class AssetDatabase;
class TypeRegistry;

enum class CurveInterpolation { Linear, Step, Smooth };

struct AnimationKey {
  float time = 0;  // seconds
  float values[4] = {0, 0, 0, 0};
  Json raw;        // the key's value as written (for bools, strings, enumerations)
};

struct AnimationCurve {
  std::string path;      // child path under the animated object, "" for itself
  std::string property;  // "Type.field", "Type.field.x" or "GameObject.active"
  CurveInterpolation interpolation = CurveInterpolation::Linear;
  int components = 0;    // numbers per key (1..4), 0 for stepped values (bools, strings)
  std::vector<AnimationKey> keys;  // by time

  // The numbers at `time` (clamped to the keys), `components` of them.
  void Sample(float time, float out[4]) const;
  // The key in force at `time`, for stepped values.
  const AnimationKey& KeyAt(float time) const;
};

struct AnimationEvent {
  float time = 0;    // seconds
  Json listener;     // {"target": "#self/Child", "method": "Type.Method", "arg": ...}, as a bound event's
};

class AnimationClip {
 public:
  std::string path;
  std::string name;  // file name without folder and extensions
  float length = 0;  // seconds
  bool loop = false;
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;  // by time

  // Parses a clip document; false with `error` naming the place ("curves[2].keys[1]: ...").
  // Component types and fields are checked against `types`.
  static bool Parse(const Json& doc, const TypeRegistry& types, AnimationClip& out, std::string& error);
};

// Registers the clip loader ("*.anim.json") with the asset database.
void RegisterAnimationClipLoader(AssetDatabase& db);

}  // namespace engine
