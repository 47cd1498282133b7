// The one place that pulls in the coroutine support of the standard library, so that a
// toolchain needing another spelling of it is changed here only.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
// The browser toolchain's standard library (LLVM 14) still keeps coroutines under experimental;
// the compiler finds them there and the game spells them as in C++20.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
