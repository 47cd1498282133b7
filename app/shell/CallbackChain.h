// CallbackChain: a static chain of callbacks without arguments whose subscribers live shorter
// than it does (a screen subscribes at creation and leaves at destruction with its handle).
// Subscribing or leaving while it runs takes effect from the next run.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace quibbo {

class CallbackChain {
 public:
  using Callback = std::function<void()>;

  // The handle that removes it again.
  int Add(Callback callback) {
    callbacks_.emplace_back(next_, std::move(callback));
    return next_++;
  }
  void Remove(int handle) {
    std::erase_if(callbacks_, [handle](const auto& entry) { return entry.first == handle; });
  }
  bool empty() const { return callbacks_.empty(); }
  std::size_t size() const { return callbacks_.size(); }
  void Invoke() const {
    const auto round = callbacks_;  // a callback may add or remove subscribers
    for (const auto& [handle, callback] : round) callback();
  }

 private:
  std::vector<std::pair<int, Callback>> callbacks_;
  int next_ = 1;
};

}  // namespace quibbo
