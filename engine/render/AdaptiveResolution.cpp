/*
 * Turns frame times into a drawing scale: frames fill a fixed window, and a full window is judged
 * once by its median, which may move the scale by one step.
 */
#include "engine/render/AdaptiveResolution.h"

#include <algorithm>

namespace engine {

AdaptiveResolution::AdaptiveResolution(Options options)
    : options_(options), scale_(options.highest), waitWindows_(options.fastWindowsToRaise) {}

float AdaptiveResolution::Observe(int64_t frameMicros) {
  if (frameMicros <= 0 || frameMicros >= kStallMicros) return scale_;
  window_[static_cast<std::size_t>(filled_++)] = frameMicros;
  if (filled_ == kWindow) {
    Judge();
    filled_ = 0;
  }
  return scale_;
}

void AdaptiveResolution::Judge() {
  // This reorders the window in place, which costs nothing because its slots are all refilled
  // before the next call.
  std::nth_element(window_.begin(), window_.begin() + kWindow / 2, window_.end());
  const int64_t median = window_[kWindow / 2];
  if (sinceRaise_ >= 0) ++sinceRaise_;
  if (median > options_.slowMicros) {
    fastWindows_ = 0;
    if (scale_ <= options_.lowest) return;
    // A step up that could not hold its first windows: wait longer before the next one.
    if (sinceRaise_ >= 0 && sinceRaise_ <= 2) waitWindows_ = std::min(waitWindows_ * 2, options_.longestWaitWindows);
    sinceRaise_ = -1;
    // With the default options the scale goes down through 1, 0.8, 0.64, 0.512 and 0.5; from the
    // clamped 0.5 it climbs through 0.625, 0.781 and 0.977 to 1.
    scale_ = std::max(options_.lowest, scale_ * kStep);
    return;
  }
  if (sinceRaise_ > 2) sinceRaise_ = -1;  // the step up held
  if (median > options_.fastMicros || scale_ >= options_.highest) {
    fastWindows_ = 0;
    return;
  }
  if (++fastWindows_ < waitWindows_) return;
  fastWindows_ = 0;
  sinceRaise_ = 0;
  scale_ = std::min(options_.highest, scale_ / kStep);
  if (scale_ > options_.highest * 0.99f) scale_ = options_.highest;  // the top exactly, not 0.9999
}

}  // namespace engine
