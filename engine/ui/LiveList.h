// LiveList: the enabled instances of a UI type (canvases, event systems), shared by every world
// of the process; each world reads its own. Handles, so a destroyed entry reads as empty and is
// dropped at the next change. Main thread only.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {

template <class T>
class LiveList {
 public:
  void Add(T* item) {
    Remove(item);
    items_.emplace_back(item);
  }
  void Remove(T* item) {
    items_.erase(std::remove_if(items_.begin(), items_.end(), [item](const Ref<T>& r) { return !r || r == item; }),
                 items_.end());
  }
  // In the order they were added.
  const std::vector<Ref<T>>& items() const { return items_; }

 private:
  std::vector<Ref<T>> items_;
};

}  // namespace engine
