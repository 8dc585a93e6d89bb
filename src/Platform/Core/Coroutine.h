#pragma once
// The standard library's coroutine support under its C++20 names. libc++ before 14 (the
// browser build's) has it only as <experimental/coroutine>; there its names are brought
// into std, where the compiler and the routines look for them.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
// The compiler finds the traits through std and only notes, at every coroutine, that the
// experimental header is going away.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
