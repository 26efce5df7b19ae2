#pragma once
// engine/time/FramePool: recycles coroutine frames by size class.
//
// Routines are started all the time in steady play (a ball's fade, a text's float); their frames
// are a few hundred bytes each. Keeping freed frames on per-size free lists means the general
// heap is touched only while the pool warms up. Main thread only.
#include <cstddef>

namespace engine::FramePool {

void* Allocate(std::size_t size);
void Free(void* pointer, std::size_t size) noexcept;

}  // namespace engine::FramePool
