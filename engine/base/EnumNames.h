// EnumNames<E>: the value names of an enumeration, declared once beside it, for the registry
// (scene data writes enumerations by name) and for the game's ToEnum.
//
//   template <> struct engine::EnumNames<Language> {
//     static constexpr std::pair<const char*, Language> values[] = {{"NONE", Language::NONE}, ...};
//   };
#pragma once

#include <utility>

namespace engine {

template <class E>
struct EnumNames;  // specialise with a `values` array of {name, value} pairs

}  // namespace engine
