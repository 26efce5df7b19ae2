#pragma once
// engine/time/Coroutine: the coroutine library names under one spelling. Older standard
// libraries (the browser toolchain's) ship them only as <experimental/coroutine>; the compiler
// support is the same.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif
