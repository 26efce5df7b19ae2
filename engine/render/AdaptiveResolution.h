#pragma once
// engine/render/AdaptiveResolution: how many of the display's pixels a frame is drawn with,
// chosen from the frame times.
//
// Where frames keep missing the display's refresh (a weak phone, a browser drawing in software),
// drawing with fewer pixels is the cheapest way back to a smooth game: the picture is stretched
// over the screen, a little softer. The choice moves in steps, on the
// median of a window of frames, so one slow frame changes nothing. After a step down it steps up
// again only after a run of fast windows, and a step up that does not hold makes it wait twice as
// long before trying again, so it does not swing between two sizes.
#include <array>
#include <cstdint>

namespace engine {

class AdaptiveResolution {
 public:
  struct Options {
    float lowest = 0.5f;             // share of the display's pixels per side, at most this few
    float highest = 1.0f;            // and at most this many (where it starts)
    int64_t slowMicros = 20'000;     // a window's median above this: a step down
    int64_t fastMicros = 17'500;     // at most this: the window counts towards a step up
    int fastWindowsToRaise = 8;      // first wait before a step up, in fast windows
    int longestWaitWindows = 256;    // the wait doubles on each failed step up, up to this
  };
  static constexpr float kStep = 0.8f;  // each step has this share of the pixels per side
  static constexpr int kWindow = 20;    // frames judged together
  // Frames this long are stalls (a level loading, a hidden tab), not the steady cost of a frame.
  static constexpr int64_t kStallMicros = 250'000;

  AdaptiveResolution() : AdaptiveResolution(Options{}) {}
  explicit AdaptiveResolution(Options options);

  // One frame's length (from its start to the next frame's). Returns the scale to draw with.
  float Observe(int64_t frameMicros);
  float scale() const { return scale_; }

 private:
  void Judge();
  Options options_;
  std::array<int64_t, kWindow> window_{};
  int filled_ = 0;
  float scale_;
  int fastWindows_ = 0;
  int waitWindows_;
  int sinceRaise_ = -1;  // windows since the last step up; -1 when none is on trial
};

}  // namespace engine
