#pragma once
// engine/time/FramePool: recycles coroutine frames by size class.
//
// Routines are started all the time in steady play (a ball's fade, a text's float); their frames
// are a few hundred bytes each. Freed frames wait on per-size free lists, and a list that runs dry
// grows by a chunk as large as what it already holds, so the general heap is touched only while
// the pool warms up, a handful of times in all. Main thread only.
#include <cstddef>

namespace engine::FramePool {

void* Allocate(std::size_t size);
void Free(void* pointer, std::size_t size) noexcept;

}  // namespace engine::FramePool
