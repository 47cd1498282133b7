// LayoutInputs: the values of a component's own fields that a layout pass may read (fitter modes,
// a group's padding and spacing, a layout element's sizes, a graphic's preferred size), kept bit
// for bit so the next frame can tell whether any of them changed. Scene data, animation bindings
// and game code write these fields directly, so nothing else would tell.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/base/Math.h"

namespace engine {

class LayoutInputs {
 public:
  void Add(float v) {
    std::uint32_t bits;  // the browser build's library has no std::bit_cast
    std::memcpy(&bits, &v, sizeof bits);
    Put(bits);
  }
  void Add(int v) { Put(static_cast<std::uint32_t>(v)); }
  void Add(bool v) { Put(v ? 1u : 0u); }
  void Add(Vec2 v) { Add(v.x); Add(v.y); }
  template <class E>
    requires std::is_enum_v<E>
  void Add(E v) { Put(static_cast<std::uint32_t>(v)); }

  bool operator==(const LayoutInputs& o) const {
    return !overflow_ && !o.overflow_ && count_ == o.count_ && values_ == o.values_;
  }

 private:
  // The largest component (a grid) has 13 values; more would be a new type's, which then counts
  // as changed every frame (a pass too many, never one too few).
  static constexpr std::size_t kMax = 16;
  void Put(std::uint32_t v) {
    if (count_ < kMax) values_[count_] = v;
    else overflow_ = true;
    ++count_;
  }
  std::array<std::uint32_t, kMax> values_{};
  std::uint32_t count_ = 0;
  bool overflow_ = false;
};

}  // namespace engine
