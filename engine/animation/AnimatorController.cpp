// The controller file reader and its loader.
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <filesystem>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetDatabase.h"

namespace engine {

// Reads a JSON controller document into the states, triggers and transitions an Animator runs, and
// registers the loader that does this for files. Parse goes through the states before the default
// state and the transitions, and the triggers before the transitions, because later sections name
// entries of earlier ones and the Find methods turn those names into indices. Each check reports
// through Fail, so the first fault ends the parse. The result is filled in place and may be half
// filled after a failure; the loader then drops it.
int AnimatorController::FindState(int hash) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(const std::string& name) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

// Gives the first match, so a name listed twice in the triggers resolves to its earlier index.
int AnimatorController::FindTrigger(const std::string& name) const {
  auto it = std::find(triggers.begin(), triggers.end(), name);
  return it == triggers.end() ? -1 : static_cast<int>(it - triggers.begin());
}

namespace {

// Returns false so that a check can set the error and leave its function in one statement.
bool Fail(std::string& error, const std::string& place, const std::string& what) {
  error = place + ": " + what;
  return false;
}

// Makes a misspelt optional key such as "exittime" an error instead of a setting silently ignored.
// Callers check first that the value is an object.
bool CheckKeys(std::string& error, const Json& j, const std::string& place, std::initializer_list<const char*> allowed) {
  for (const auto& item : j.items()) {
    const std::string& key = item.key();
    if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
      return Fail(error, place, "unknown key \"" + key + "\"");
  }
  return true;
}

bool ReadState(const Json& j, AssetDatabase& db, const std::string& place, AnimatorState& s, std::string& error) {
  if (!j.is_object()) return Fail(error, place, "expected an object");
  if (!CheckKeys(error, j, place, {"name", "clip", "speed"})) return false;
  const auto name = j.find("name");
  if (name == j.end() || !name->is_string() || name->get<std::string>().empty())
    return Fail(error, place, "a state needs a \"name\"");
  s.name = name->get<std::string>();
  s.nameHash = Animator::StringToHash(s.name);
  // A state "Run" is found by the hash of "Run" or of "Base Layer.Run"; both are worked out here
  // so that FindState only compares integers.
  s.fullPathHash = Animator::StringToHash("Base Layer." + s.name);
  // A missing or null clip leaves the pointer null, which is a valid empty state.
  if (const auto c = j.find("clip"); c != j.end() && !c->is_null()) {
    if (!c->is_string()) return Fail(error, place + ".clip", "expected a clip path");
    std::string why;
    s.clip = db.Load<AnimationClip>(c->get<std::string>(), &why);
    if (!s.clip) return Fail(error, place + ".clip", why);
  }
  if (const auto sp = j.find("speed"); sp != j.end()) {
    // Speed 0 is accepted and negative speeds are refused; without the key the default of 1 stays.
    if (!JsonFloat(*sp, s.speed) || s.speed < 0) return Fail(error, place + ".speed", "expected a number from 0");
  }
  return true;
}

}  // namespace

bool AnimatorController::Parse(const Json& doc, AssetDatabase& db, AnimatorController& out, std::string& error) {
  if (!doc.is_object()) return Fail(error, "controller", "a controller file is an object { \"states\": [...] }");
  if (!CheckKeys(error, doc, "controller", {"states", "defaultState", "triggers", "transitions"})) return false;
  const auto states = doc.find("states");
  if (states == doc.end() || !states->is_array() || states->empty())
    return Fail(error, "states", "a controller needs at least one state");
  // Sized once, so each state's index equals its place in the file.
  out.states.resize(states->size());
  for (std::size_t i = 0; i < states->size(); ++i) {
    const std::string place = "states[" + std::to_string(i) + "]";
    if (!ReadState((*states)[i], db, place, out.states[i], error)) return false;
    // FindState returns the first match, so a repeated name gives an earlier index: with Idle,
    // Run, Idle, the check at i = 2 gets 0 and fails. Entries not read yet have empty names, which
    // ReadState refuses, so they cannot match.
    if (out.FindState(out.states[i].name) != static_cast<int>(i))
      return Fail(error, place, "a second state named \"" + out.states[i].name + "\"");
  }
  if (const auto t = doc.find("triggers"); t != doc.end()) {
    if (!t->is_array() || !std::all_of(t->begin(), t->end(), [](const Json& e) { return e.is_string(); }))
      return Fail(error, "triggers", "expected an array of trigger names");
    for (const auto& name : *t) out.triggers.push_back(name.get<std::string>());
  }
  if (const auto d = doc.find("defaultState"); d != doc.end()) {
    // A value that is not a string becomes -1 and fails like an unknown name. Without the key,
    // defaultState stays 0, the first state.
    out.defaultState = d->is_string() ? out.FindState(d->get<std::string>()) : -1;
    if (out.defaultState < 0) return Fail(error, "defaultState", "not the name of a state");
  }
  // Collected apart so that any-state transitions can be put first while each group keeps its file
  // order.
  std::vector<AnimatorTransition> fromAny, fromStates;
  if (const auto ts = doc.find("transitions"); ts != doc.end()) {
    if (!ts->is_array()) return Fail(error, "transitions", "expected an array");
    for (std::size_t i = 0; i < ts->size(); ++i) {
      const std::string place = "transitions[" + std::to_string(i) + "]";
      const Json& j = (*ts)[i];
      if (!j.is_object()) return Fail(error, place, "expected an object");
      if (!CheckKeys(error, j, place, {"from", "to", "trigger", "exitTime"})) return false;
      AnimatorTransition tr;
      const auto from = j.find("from");
      const auto to = j.find("to");
      if (from == j.end() || !from->is_string() || to == j.end() || !to->is_string())
        return Fail(error, place, "a transition needs \"from\" (a state or \"Any\") and \"to\"");
      // For "Any" the source index keeps its default of -1.
      if (from->get<std::string>() != "Any") {
        tr.from = out.FindState(from->get<std::string>());
        if (tr.from < 0) return Fail(error, place + ".from", "no state \"" + from->get<std::string>() + "\"");
      }
      tr.to = out.FindState(to->get<std::string>());
      if (tr.to < 0) return Fail(error, place + ".to", "no state \"" + to->get<std::string>() + "\"");
      if (const auto trig = j.find("trigger"); trig != j.end()) {
        tr.trigger = trig->is_string() ? out.FindTrigger(trig->get<std::string>()) : -1;
        if (tr.trigger < 0) return Fail(error, place + ".trigger", "not one of the controller's \"triggers\"");
      }
      // Without the key exitTime stays empty, meaning no time condition; a given 0 is a real
      // condition, met from the state's start.
      if (const auto e = j.find("exitTime"); e != j.end()) {
        float exit = 0;
        if (!JsonFloat(*e, exit) || exit < 0) return Fail(error, place + ".exitTime", "expected a normalised time from 0");
        tr.exitTime = exit;
      }
      // With neither condition, nothing would hold the transition back once its source state is
      // entered.
      if (tr.trigger < 0 && !tr.exitTime) return Fail(error, place, "a transition needs a \"trigger\" or an \"exitTime\"");
      // Reached without a trigger only when an exitTime was given, which alone is not enough for a
      // transition open to all states.
      if (tr.from < 0 && !(tr.trigger >= 0)) return Fail(error, place, "a transition from Any needs a \"trigger\"");
      (tr.from < 0 ? fromAny : fromStates).push_back(tr);
    }
  }
  // File order A to B, Any to Hit, B to A ends up as Any to Hit, A to B, B to A.
  out.transitions = std::move(fromAny);
  out.transitions.insert(out.transitions.end(), fromStates.begin(), fromStates.end());
  return true;
}

void RegisterAnimatorControllerLoader(AssetDatabase& db) {
  db.RegisterLoader<AnimatorController>(
      {"*.controller.json"},
      [](AssetDatabase& d, const std::filesystem::path& full, const std::string& path,
         std::string& error) -> std::shared_ptr<AnimatorController> {
        std::string why;
        const Json doc = ReadJsonFile(full, why);
        if (doc.is_discarded()) {
          error = why;
          return nullptr;
        }
        auto controller = std::make_shared<AnimatorController>();
        controller->path = path;
        // The error goes out without the controller file's path; the wrapper made by
        // RegisterLoader puts it in front.
        if (!AnimatorController::Parse(doc, d, *controller, error)) return nullptr;
        return controller;
      });
}

}  // namespace engine
