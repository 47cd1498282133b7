// ProgressChain: a tween's `_onProgress` — callbacks added by code, each taking the progress (or,
// for a value tween, the number), called in the order they were added.
#pragma once

#include <functional>
#include <vector>

#include "engine/object/Object.h"

namespace quibbo {

class ProgressChain {
 public:
  using Callback = std::function<void(float)>;

  void Add(Callback callback);
  ProgressChain& operator+=(Callback callback) {
    Add(std::move(callback));
    return *this;
  }
  void Clear();
  bool empty() const { return size_ == 0; }
  // One number, kept as the callbacks come and go: the tweens' frame step reads it every frame.
  std::size_t size() const { return size_; }

  // Calls every callback with `value`. A callback added during the round waits for the next one;
  // a Clear during the round ends it. When `owner` is given it is checked after each call: once
  // the owner (whose member this chain is) has been destroyed, nothing more is touched and the
  // result is false.
  bool Invoke(float value, const engine::ObjectToken* owner = nullptr);

 private:
  std::vector<Callback> callbacks_;
  std::vector<Callback> pending_;  // added while a round runs: moving callbacks_ would free a running callback
  void Recount() { size_ = callbacks_.size() + pending_.size(); }

  int invoking_ = 0;
  bool cleared_ = false;
  std::size_t size_ = 0;  // last: a tween's frame reads it beside the fields that follow the chain
};

}  // namespace quibbo
