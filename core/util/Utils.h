// Utils: the small generic operations the game shares — shuffling and random picks, array
// growth, angles, word wrapping, the linear easing curve — and the scene names.
#pragma once

#include <cctype>
#include <cmath>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/tween/EasingCurve.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/frame/World.h"

namespace quibbo {

class Utils {
 public:
  struct Constants {
    static constexpr const char* MAIN_MENU_SCENE = "MainMenu";
    static constexpr const char* COLORING_MINIGAME_SCENE = "ColoringMinigame";
    static constexpr const char* MEMORY_MINIGAME_SCENE = "MemoryMinigame";
    static constexpr const char* MATCHING_MINIGAME_SCENE = "MatchingMinigame";
    static constexpr const char* TRACING_MINIGAME_SCENE = "TracingMinigame";
    // Fallbacks of the stored settings "feedback_mail" and "teachers_mail".
    static constexpr const char* FEEDBACK_MAIL_DEFAULT = "feedback@quibbo.example";
    static constexpr const char* TEACHERS_MAIL_DEFAULT = "teachers@quibbo.example";
  };

  // The generator of Shuffle, seeded from the clock on first use.
  static std::mt19937& rng();

  // Fisher–Yates from the end; draws nothing for fewer than two elements.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    std::size_t n = list.size();
    while (n > 1) {
      const std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(rng());
      --n;
      std::swap(list[k], list[n]);
    }
  }

  // One element uniformly at random, by the engine's random source; the type's empty value for an
  // empty sequence; a single element without drawing.
  template <class T>
  static T Random(const std::vector<T>& sequence) {
    if (sequence.empty()) return T{};
    if (sequence.size() == 1) return sequence.front();
    return sequence[static_cast<std::size_t>(RandomIndex(static_cast<int>(sequence.size())))];
  }

  // One of the elements `pick` turns into a non-null pointer, uniformly at random, drawn as
  // Random draws over a list of just those (nothing for fewer than two); null when there is
  // none. Nothing is gathered, so a pick in a reaction's frame does not go to the heap. `pick`
  // sees each element twice and must give the same answer both times.
  template <class Sequence, class Pick>
  static auto RandomPick(const Sequence& sequence, Pick pick) -> decltype(pick(*std::begin(sequence))) {
    int count = 0;
    for (const auto& element : sequence)
      if (pick(element)) ++count;
    if (count == 0) return nullptr;
    int chosen = count == 1 ? 0 : RandomIndex(count);
    for (const auto& element : sequence)
      if (auto* picked = pick(element); picked && chosen-- == 0) return picked;
    return nullptr;
  }

  // Index of the first element equal to `element`, or -1.
  template <class T, class U>
  static int ElementIndex(const std::vector<T>& array, const U& element) {
    for (std::size_t i = 0; i < array.size(); ++i)
      if (array[i] == element) return static_cast<int>(i);
    return -1;
  }

  // The value whose name equals `value`, ignoring case; the first value for an unknown name.
  template <class T>
  static T ToEnum(std::string_view value) {
    for (const auto& [name, v] : engine::EnumNames<T>::values)
      if (SameNoCase(name, value)) return v;
    return engine::EnumNames<T>::values[0].second;
  }

  // A new array one longer, `value` appended; `values` unchanged.
  template <class T>
  static std::vector<T> AddElement(const std::vector<T>& values, T value) {
    std::vector<T> out;
    out.reserve(values.size() + 1);
    out.insert(out.end(), values.begin(), values.end());
    out.push_back(std::move(value));
    return out;
  }

  // A new array holding all but the last element. `values` must not be empty.
  template <class T>
  static std::vector<T> RemoveElement(const std::vector<T>& values) {
    if (values.empty()) return {};
    return std::vector<T>(values.begin(), values.end() - 1);
  }

  // Signed angle in degrees from the direction of vec1 to that of vec2, in (-180, 180].
  static float AngleTo(engine::Vec2 vec1, engine::Vec2 vec2);
  // Word wrap at single spaces; every line ends with a space (see Utils.cpp).
  static std::string SplitText(const std::string& text, int charactersLimit);
  // Two keys (0, 0) and (1, 1), slopes 1: returns its input on [0, 1].
  static EasingCurve CreateLinearCurve();

  // An index in [0, count) uniformly at random, by the engine's random source (count > 0).
  static int RandomIndex(int count);

 private:
  static bool SameNoCase(std::string_view a, std::string_view b);
};

}  // namespace quibbo
