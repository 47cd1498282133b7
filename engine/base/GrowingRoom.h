// ReserveGrowing: room in a vector for `size` elements that grows by doubling, as push_back's
// does. An exact reserve, or an assign past the room, allocates again for every element more: a
// list copied anew each frame while it lengthens (a line being drawn) would allocate every frame.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <typename T>
void ReserveGrowing(std::vector<T>& v, std::size_t size) {
  if (size > v.capacity()) v.reserve(std::max(size, v.capacity() * 2));
}

}  // namespace engine
