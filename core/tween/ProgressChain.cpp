// The callback chain of tweens: rounds that survive callbacks adding, clearing or destroying.
#include "core/tween/ProgressChain.h"

namespace quibbo {

void ProgressChain::Add(Callback callback) {
  if (!callback) return;
  if (invoking_ > 0) pending_.push_back(std::move(callback));
  else callbacks_.push_back(std::move(callback));
  Recount();
}

void ProgressChain::Clear() {
  pending_.clear();
  if (invoking_ > 0) cleared_ = true;
  else callbacks_.clear();
  Recount();
}

bool ProgressChain::Invoke(float value, const engine::ObjectToken* owner) {
  if (callbacks_.empty()) return true;
  ++invoking_;
  const std::size_t count = callbacks_.size();
  for (std::size_t i = 0; i < count && !cleared_; ++i) {
    callbacks_[i](value);
    if (owner && !owner->object) return false;  // this chain went with its owner
  }
  if (--invoking_ == 0) {
    if (cleared_) callbacks_.clear();
    cleared_ = false;
    for (auto& c : pending_) callbacks_.push_back(std::move(c));
    pending_.clear();
    Recount();
  }
  return true;
}

}  // namespace quibbo
